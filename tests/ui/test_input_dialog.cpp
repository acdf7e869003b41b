/*
 * Exercises the input box and the message boxes through QtPrompts: the texts shown, keyboard and
 * mouse handling, cancelling, character conversion, accessible names and placement. Both inputBox
 * and messageBox are modal, so a test registers the user's part with whenShown before it makes the
 * call and checks the result after the call returns. Checks that need the box on screen run inside
 * the callback. A callback may leave its box open, since whenShown then rejects it.
 */
#include <functional>
#include <string>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "desktop/input_dialog.h"
#include "desktop/qt_prompts.h"
#include "platform/prompts.h"
#include "ui/support/accessible_tree.h"
#include "ui/support/modal_answer.h"

using namespace grocella;

// The input box and the message boxes as the core reaches them, through QtPrompts.
class TestInputDialog : public QObject {
    Q_OBJECT

private:
    // Runs what the user does once the modal box is up. A box that a failed check left open
    // is closed, so that the test goes on.
    template <typename Box> static void whenShown(std::function<void(Box*)> user) {
        // The callback is captured by value because it runs later, from the event loop of the
        // modal box, when this function has already returned.
        test::whenModalShows<Box>([user](Box* box) {
            user(box);
            if (box->isVisible())
                box->reject();
        });
    }
    static QLineEdit* inputOf(QWidget* dialog) {
        return dialog->findChild<QLineEdit*>(QStringLiteral("inputLineEdit"));
    }

    // The fields are the prompt, the window title and the labels of the two buttons. The
    // ampersands mark the access keys and stay in the text that the buttons report.
    const InputRequest m_request{"Which item?", "Find Item", "&Ok", "&Cancel"};
    QtPrompts m_prompts;

private slots:
    void showsTheRequestWithTheOfferedTextSelected() {
        whenShown<InputDialog>([](InputDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Find Item"));
            QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("promptLabel"))->text(),
                     QStringLiteral("Which item?"));
            QCOMPARE(dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->text(),
                     QStringLiteral("&Ok"));
            QCOMPARE(dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->text(),
                     QStringLiteral("&Cancel"));
            QLineEdit* input = inputOf(dialog);
            // Focus and selection arrive through the event loop after the box is shown, so both
            // are awaited before typing.
            QTRY_VERIFY(input->hasFocus());
            QTRY_COMPARE(input->selectedText(), QStringLiteral("Milk"));
            // The selected text is replaced by the first key. Without the selection the result
            // would hold both words instead of Bread alone.
            QTest::keyClicks(input, QStringLiteral("Bread"));
            QTest::keyClick(input, Qt::Key_Return);
        });
        // The string goes in as the offered text and comes back as the entered one.
        std::string text = "Milk";
        QVERIFY(m_prompts.inputBox(m_request, text));
        QCOMPARE(QString::fromStdString(text), QStringLiteral("Bread"));
    }

    void aMouseClickIntoTheLineSelectsItsWholeText() {
        whenShown<InputDialog>([](InputDialog* dialog) {
            QLineEdit* input = inputOf(dialog);
            auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("okButton"));
            // The offered text is already selected when the box opens. Moving the focus away first
            // makes the selection seen below the work of the click.
            ok->setFocus();
            QTRY_VERIFY(ok->hasFocus());
            // The click lands two pixels from the left edge at half height. In an ordinary line
            // edit it would place the cursor there and drop the selection.
            QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(2, input->height() / 2));
            QTRY_COMPARE(input->selectedText(), QStringLiteral("two words"));
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        std::string text = "two words";
        QVERIFY(m_prompts.inputBox(m_request, text));
        QCOMPARE(QString::fromStdString(text), QStringLiteral("two words"));
    }

    void cancelEscapeAndClosingAllCancel() {
        const std::function<void(InputDialog*)> ways[] = {
            [](InputDialog* dialog) {
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cancelButton")),
                                  Qt::LeftButton);
            },
            [](InputDialog* dialog) { QTest::keyClick(inputOf(dialog), Qt::Key_Escape); },
            [](InputDialog* dialog) { dialog->close(); },
        };
        for (const auto& way : ways) {
            whenShown<InputDialog>([way](InputDialog* dialog) {
                // Something is typed before each way out, so that finding the offered text
                // unchanged shows that the edit was thrown away.
                QTest::keyClicks(inputOf(dialog), QStringLiteral("typed"));
                way(dialog);
            });
            std::string text = "offered";
            QVERIFY(!m_prompts.inputBox(m_request, text));
            QCOMPARE(QString::fromStdString(text), QStringLiteral("offered"));
        }
    }

    void textsCrossTheBoxInTheWindowsCharacterSet() {
        whenShown<InputDialog>([](InputDialog* dialog) {
            QLineEdit* input = inputOf(dialog);
            // The byte E8 given below is U+00E8 in Windows-1252, so the box must show it as one
            // accented letter.
            QCOMPARE(input->text(), QStringLiteral("Cr\u00e8me"));
            input->setText(QStringLiteral("Cr\u00eape"));
            QTest::keyClick(input, Qt::Key_Return);
        });
        std::string text = "Cr\xe8me";
        QVERIFY(m_prompts.inputBox(m_request, text));
        // The raw bytes are compared: U+00EA has to come back as the single byte EA. Going through
        // fromStdString would read the bytes as UTF-8 and lose them.
        QCOMPARE(text, std::string("Cr\xeape"));
    }

    void theSecondButtonCanBeTheDefaultOfAMessageBox() {
        for (const bool second : {false, true}) {
            whenShown<QMessageBox>([second](QMessageBox* box) {
                QCOMPARE(box->defaultButton(),
                         box->button(second ? QMessageBox::No : QMessageBox::Yes));
                // Return goes to the box and not to a button, so the default button decides the
                // answer.
                QTest::keyClick(box, Qt::Key_Return);
            });
            const int flags = MsgFlags::YesNo + (second ? MsgFlags::DefaultButton2 : 0);
            QCOMPARE(m_prompts.messageBox("Add it again?", flags, "Grocella"),
                     second ? MsgAnswer::No : MsgAnswer::Yes);
        }
    }

    void aScreenReaderNamesEveryControlOfAMessageBoxWhateverItsIcon() {
        // The last value, 0, adds no icon flag and so covers a box without an icon.
        for (const int icon : {MsgFlags::Stop, MsgFlags::Question, MsgFlags::Exclamation,
                               MsgFlags::Information, 0}) {
            whenShown<QMessageBox>([icon](QMessageBox* box) {
                // The helper returns the controls without an accessible name as text, so an empty
                // result is a pass and a failure message lists them.
                QVERIFY2(
                    test::unnamedControls(box).isEmpty(),
                    qPrintable(
                        QStringLiteral("icon %1: %2").arg(icon).arg(test::unnamedControls(box))));
                QTest::keyClick(box, Qt::Key_Return);
            });
            m_prompts.messageBox("Save the list?", MsgFlags::YesNo + icon, "Grocella");
        }
    }

    void aMessageBoxIsCentredOnTheMainWindowOnceShownAndOnTheScreenBefore() {
        // The main window waits hidden, away from the middle of the screen, while the
        // program starts.
        QMainWindow owner;
        // The centre of this rectangle is about 169,119, well away from the middle of a usual
        // screen, so centring on the hidden window would show up as a large distance.
        owner.setGeometry(20, 20, 300, 200);
        // A separate QtPrompts is used because its parent is a window local to this test, while
        // the shared m_prompts is left without one.
        QtPrompts prompts;
        prompts.setParent(&owner);
        QPoint centre;
        const auto boxCentre = [&centre](QMessageBox* box) {
            centre = box->frameGeometry().center();
        };

        // The callback only measures and does not answer the box; whenShown rejects it afterwards,
        // which lets messageBox return.
        whenShown<QMessageBox>(boxCentre);
        prompts.messageBox("Bad -Path Entered /nowhere/", MsgFlags::Exclamation, "Grocella");
        const QPoint screen = QGuiApplication::primaryScreen()->availableGeometry().center();
        // The distance is the sum of the offsets across and down, so 2 allows one pixel of
        // rounding in both directions.
        QVERIFY2((centre - screen).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));

        // The window is moved so that its centre is near 499,399, apart from its frame. The second
        // box has to follow the new place.
        owner.setGeometry(300, 250, 400, 300);
        owner.show();
        // The frame around a window is known once the window system has shown it, so the exposure
        // is awaited before frame positions are compared.
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        whenShown<QMessageBox>(boxCentre);
        prompts.messageBox("Ready", MsgFlags::Ok, "Grocella");
        const QPoint window = owner.frameGeometry().center();
        QVERIFY2((centre - window).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
    }
};

QTEST_MAIN(TestInputDialog)
#include "test_input_dialog.moc"
