#pragma once

#include <vector>

#include <QApplication>
#include <QString>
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

} // namespace grocella::test
