#pragma once

#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace grocella::test {

// An access key (Alt and a letter) and the field it is to focus.
struct AccessKey {
    Qt::Key letter;
    QWidget* field;
};

// Presses every key with the focus on each of the fields in turn, the whole round twice (a key
// that two captions share reaches them by turns), and lists each press that left the focus
// elsewhere than on the key's field: empty when every key always reached its field.
inline QString missedAccessKeys(const std::vector<AccessKey>& keys,
                                const std::vector<QWidget*>& fields) {
    QString missed;
    for (int round = 0; round < 2; ++round)
        for (QWidget* start : fields)
            for (const AccessKey& key : keys) {
                start->setFocus(Qt::TabFocusReason);
                // The checks of the field left run once the focus change is over.
                QTest::qWait(10);
                QTest::keyClick(QApplication::focusWidget(), key.letter, Qt::AltModifier);
                QTest::qWait(10);
                if (key.field->hasFocus())
                    continue;
                const QWidget* focused = QApplication::focusWidget();
                missed += QStringLiteral("Alt+%1 from %2 reached %3\n")
                              .arg(QChar(key.letter))
                              .arg(start->objectName())
                              .arg(focused ? focused->objectName() : QStringLiteral("nothing"));
            }
    return missed;
}

// The access keys that more than one caption shown in window underlines, one line each with
// the captions: empty when each key is its own. A label counts when it leads to a field.
inline QString sharedAccessKeys(const QWidget* window) {
    QMap<QString, QStringList> captions;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window))
            continue;
        QString caption;
        if (const auto* label = qobject_cast<const QLabel*>(control); label && label->buddy())
            caption = label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            caption = button->text();
        else if (const auto* frame = qobject_cast<const QGroupBox*>(control))
            caption = frame->title();
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (!key.isEmpty())
            captions[key.toString()] << caption;
    }
    QString shared;
    for (auto key = captions.cbegin(); key != captions.cend(); ++key)
        if (key->size() > 1)
            shared += key.key() + QStringLiteral(": ") + key->join(QStringLiteral(", ")) + u'\n';
    return shared;
}

} // namespace grocella::test
