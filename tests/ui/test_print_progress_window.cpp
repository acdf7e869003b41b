/*
 * Opens the progress window and checks, before and after its prompt and percentage change, that
 * its controls have accessible names, then reads the bar and the prompt back through Qt's
 * accessibility interface.
 */
#include <QAccessible>
#include <QtTest>

#include "ui/dialogs/print_progress_window.h"
#include "ui/support/accessible_tree.h"

using namespace grocella;

// The window a print run shows, as a screen reader meets it.
class TestPrintProgressWindow : public QObject {
    Q_OBJECT

private slots:
    void everyControlHasARoleAndANameThroughoutARun() {
        PrintProgressWindow window(QStringLiteral("Share of the list printed"));
        window.open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Comparing with an empty string, rather than testing a bool, makes a failure print the
        // text the helper returned.
        QCOMPARE(test::unnamedControls(&window), QString());
        window.setPrompt("Printing Dairy");
        window.setPercent(40);
        QCOMPARE(test::unnamedControls(&window), QString());
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(
            window.findChild<QWidget*>(QStringLiteral("progressBar")));
        QCOMPARE(bar->role(), QAccessible::ProgressBar);
        // The bar keeps the name given to the constructor; the prompt set above goes to the label.
        QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Share of the list printed"));
        QCOMPARE(bar->valueInterface()->currentValue().toInt(), 40);
        QCOMPARE(test::accessibleName(window.findChild<QWidget*>(QStringLiteral("promptLabel"))),
                 QStringLiteral("Printing Dairy"));
        window.close();
    }
};

QTEST_MAIN(TestPrintProgressWindow)
#include "test_print_progress_window.moc"
