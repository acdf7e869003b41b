#include <QDialog>
#include <QPushButton>
#include <QtTest>

#include "ui/support/modal_answer.h"

using grocella::test::whenModalShows;

namespace {

// A dialog with a default Ok button, as the program's dialogs have.
struct OkDialog : QDialog {
    explicit OkDialog(const QString& name, QWidget* parent = nullptr) : QDialog(parent) {
        setObjectName(name);
        auto* ok = new QPushButton(QStringLiteral("Ok"), this);
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    }
};

} // namespace

// The answer to a modal window waits until the window is up and fails loudly, instead of
// hanging, when the window does not come or does not close.
class TestModalAnswer : public QObject {
    Q_OBJECT

private slots:
    void aWindowThatComesUpLateIsAnsweredOnceItIsUp_data() {
        QTest::addColumn<bool>("byType");
        QTest::newRow("by name") << false;
        QTest::newRow("by type") << true;
    }
    void aWindowThatComesUpLateIsAnsweredOnceItIsUp() {
        QFETCH(bool, byType);
        OkDialog dialog(QStringLiteral("late"));
        bool upWhenAnswered = false;
        const auto answer = [&upWhenAnswered](QWidget* window) {
            upWhenAnswered = window->isVisible() && window->windowHandle()->isExposed();
            QTest::keyClick(window, Qt::Key_Return);
        };
        if (byType)
            whenModalShows<QDialog>(answer);
        else
            whenModalShows(QStringLiteral("late"), answer);
        // The program serves events for a while before it shows the window: an answer given
        // at the first of them would find no window and leave the exec() below waiting.
        QTest::qWait(300);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(upWhenAnswered);
    }

    void onlyTheNamedWindowIsAnswered() {
        OkDialog outer(QStringLiteral("outer"));
        int inner = -1;
        // Asked for first, the inner window's answer must not take the outer one.
        whenModalShows(QStringLiteral("inner"),
                       [](QWidget* window) { QTest::keyClick(window, Qt::Key_Return); });
        whenModalShows(QStringLiteral("outer"), [&inner](QWidget* window) {
            OkDialog dialog(QStringLiteral("inner"), window);
            inner = dialog.exec();
            QTest::keyClick(window, Qt::Key_Return);
        });
        QCOMPARE(outer.exec(), int(QDialog::Accepted));
        QCOMPARE(inner, int(QDialog::Accepted));
    }

    void aWindowThatNeverComesUpFailsAndTheWindowThatIsUpIsClosed() {
        OkDialog other(QStringLiteral("other"));
        whenModalShows(
            QStringLiteral("missing"), [](QWidget*) {}, 200);
        QEXPECT_FAIL("", "the window it waits for never comes up", Continue);
        QCOMPARE(other.exec(), int(QDialog::Rejected));
    }

    void aWindowThatStaysOpenAfterItsAnswerFailsAndIsClosed() {
        OkDialog deaf(QStringLiteral("deaf"));
        // An answer that misses: the window stays as it was.
        whenModalShows(
            QStringLiteral("deaf"), [](QWidget*) {}, 200);
        QEXPECT_FAIL("", "the answer leaves the window open", Continue);
        QCOMPARE(deaf.exec(), int(QDialog::Rejected));
    }

    void aLeftoverAnswerWaitsForAWindowThatNeverComes() {
        whenModalShows(QStringLiteral("leftover"), [this](QWidget* window) {
            m_leftoverAnswered = true;
            QTest::keyClick(window, Qt::Key_Return);
        });
    }

    void aLeftoverAnswerTakesNoWindowOfALaterTest() {
        OkDialog dialog(QStringLiteral("leftover"));
        bool answered = false;
        whenModalShows(QStringLiteral("leftover"), [&answered](QWidget* window) {
            answered = true;
            QTest::keyClick(window, Qt::Key_Return);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(answered);
        QVERIFY(!m_leftoverAnswered);
    }

private:
    bool m_leftoverAnswered = false;
};

QTEST_MAIN(TestModalAnswer)
#include "test_modal_answer.moc"
