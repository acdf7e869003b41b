/*
 * Checks the AboutWindow both as a start-up window that does not block and as a modal box.
 * showStartup() puts the window up, finishStartup() begins the wait after which it goes, and
 * showAbout() returns once the box has closed. A test of the box therefore hands its checks and
 * its closing step to whenModalShows() first, and they run from the event loop while showAbout()
 * is still waiting. The last test looks at the pictures alone.
 */
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "platform/system_info.h"
#include "ui/dialogs/about_window.h"
#include "ui/support/modal_answer.h"
#include "ui/widgets/pictures.h"

using namespace grocella;

// The start-up window and the About box it turns into, over fixed system values.
class TestAboutWindow : public QObject {
    Q_OBJECT

private:
    // A missing label comes back as a marker such as "<no lblMemory>", so the failed comparison
    // names it instead of the test reading through a null pointer.
    static QString labelText(const QWidget* window, const char* name) {
        const auto* label = window->findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
    }
    static QPushButton* okOf(const QWidget* window) {
        return window->findChild<QPushButton*>(QStringLiteral("okButton"));
    }

    // Megabytes here are millions of bytes: 3,250,000 shows as 3.25 MB and 12,000,000,000 as
    // 12,000.00 MB, while 87 shows as a percentage after a space.
    const FixedSystemInfo m_info{3'250'000, 87, 12'000'000'000};

private slots:
    void theStartupWindowShowsWithoutOkAndGoesTwoSecondsAfterTheStartup() {
        AboutWindow window(m_info, "1.36", "/opt/grocella/");
        window.showStartup();
        QVERIFY(window.isVisible());
        QVERIFY(!window.isModal());
        QVERIFY(!okOf(&window)->isVisible());
        QCOMPARE(labelText(&window, "lblVersion"), QStringLiteral(" 1.36"));
        QCOMPARE(labelText(&window, "lblMemory"), QStringLiteral("3.25 MB"));
        QCOMPARE(labelText(&window, "lblResources"), QStringLiteral(" 87%"));
        QCOMPARE(labelText(&window, "lblAvSpace"), QStringLiteral("12,000.00 MB"));
        QCOMPARE(labelText(&window, "lblAppPath"), QStringLiteral("/opt/grocella/"));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // QRect::center() rounds to whole pixels, so the two centres may differ by one even when
        // the window is placed right.
        QVERIFY(qAbs(window.frameGeometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(window.frameGeometry().center().y() - screen.center().y()) <= 1);

        QSignalSpy hidden(&window, &AboutWindow::startupHidden);
        QTest::qWait(300);
        QVERIFY(window.isVisible());
        window.finishStartup();
        // This wait and the next bound the closing between 1.5 and 3.5 seconds after
        // finishStartup().
        QTest::qWait(1500);
        QVERIFY(window.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 2000);
        QCOMPARE(hidden.count(), 1);
    }

    void theAboutBoxShowsTheSystemValuesAndOkClosesIt() {
        QMainWindow owner;
        owner.setGeometry(100, 80, 900, 700);
        owner.show();
        // The path arrives as UTF-8, where c3 b6 is a single letter. The literal is split because
        // a hex escape takes in all the hex digits that follow it, and the c of "cella" is one.
        AboutWindow window(m_info, "1.36",
                           "/opt/gr\xc3\xb6"
                           "cella/",
                           &owner);
        window.showStartup();
        window.finishStartup();

        // A failed check inside the lambda leaves only the lambda, so this flag tells the test
        // whether the checks got as far as the click on OK.
        bool checked = false;
        test::whenModalShows<AboutWindow>([&](AboutWindow*) {
            QVERIFY(window.isModal());
            QCOMPARE(window.windowTitle(), QStringLiteral("About Caf\u00e9 Lists"));
            QCOMPARE(labelText(&window, "lblVersion"), QStringLiteral(" 1.36"));
            QCOMPARE(labelText(&window, "lblMemory"), QStringLiteral("3.25 MB"));
            QCOMPARE(labelText(&window, "lblResources"), QStringLiteral(" 87%"));
            QCOMPARE(labelText(&window, "lblAvSpace"), QStringLiteral("12,000.00 MB"));
            QCOMPARE(labelText(&window, "lblAppPath"), QStringLiteral("/opt/gr\u00f6cella/"));
            // The values can be selected and copied.
            for (const char* name :
                 {"lblVersion", "lblMemory", "lblResources", "lblAvSpace", "lblAppPath"})
                QVERIFY(window.findChild<QLabel*>(QLatin1String(name))->textInteractionFlags() &
                        Qt::TextSelectableByMouse);
            QVERIFY(qAbs(window.frameGeometry().center().x() -
                         owner.frameGeometry().center().x()) <= 1);
            QVERIFY(qAbs(window.frameGeometry().center().y() -
                         owner.frameGeometry().center().y()) <= 1);
            QPushButton* ok = okOf(&window);
            QVERIFY(ok->isVisible());
            QCOMPARE(ok->text(), QStringLiteral("&Ok"));
            checked = true;
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        // The title is given in a single-byte encoding, e9 for the accented letter, unlike the
        // UTF-8 path.
        window.showAbout("About Caf\xe9 Lists");
        QVERIFY(checked);
        QVERIFY(!window.isVisible());
        // Accepted tells a click on OK from the reject() with which the helper ends a box that
        // stays open.
        QCOMPARE(window.result(), int(QDialog::Accepted));
    }

    void theAboutBoxOpenedDuringTheStartupEndsTheStartupWindow() {
        AboutWindow window(m_info, "1.36", "/opt/grocella/");
        window.showStartup();
        window.finishStartup();
        QSignalSpy hidden(&window, &AboutWindow::startupHidden);
        test::whenModalShows<AboutWindow>([&](AboutWindow*) {
            QCOMPARE(hidden.count(), 1);
            window.accept();
        });
        window.showAbout("About");
        // Longer than the two seconds begun by finishStartup(), so a second startupHidden from
        // that wait would be counted.
        QTest::qWait(2300);
        QCOMPARE(hidden.count(), 1);
    }

    // The owner's middle is near (60, 45), so a window 400 wide centred on it would begin at 60 -
    // 200 = -140; the box has to be kept at zero or beyond.
    void aWindowLargerThanItsOwnerStaysOnTheScreen() {
        QMainWindow owner;
        owner.setGeometry(0, 0, 120, 90);
        owner.show();
        AboutWindow window(m_info, "1.36", "/opt/grocella/", &owner);
        test::whenModalShows<AboutWindow>([&](AboutWindow*) {
            QVERIFY(window.x() >= 0);
            QVERIFY(window.y() >= 0);
            window.accept();
        });
        window.showAbout("About");
        QVERIFY(!window.isVisible());
    }

    void everyControlIsBlackOnWhite() {
        AboutWindow window(m_info, "1.36", "/opt/grocella/");
        window.showStartup();
        QList<QWidget*> widgets = window.findChildren<QWidget*>();
        // findChildren() returns the descendants alone, so the window itself is added.
        widgets.append(&window);
        for (const QWidget* widget : widgets) {
            QCOMPARE(widget->palette().color(widget->backgroundRole()), QColor(Qt::white));
            QCOMPARE(widget->palette().color(widget->foregroundRole()), QColor(Qt::black));
        }
    }

    // The pictures drawn at build time: each at both resolutions, of its size and not blank.
    void everyPictureLoadsAtBothResolutions() {
        QStringList names = {QStringLiteral("grocella-48")};
        for (const char* button : {"new", "fetch", "save", "font", "colors", "print", "help"})
            for (const char* state : {"up", "down"})
                names.append(QStringLiteral("button-%1-%2")
                                 .arg(QLatin1String(button), QLatin1String(state)));
        for (const QString& name : names) {
            const int size = name.startsWith(QStringLiteral("button")) ? 24 : 48;
            const QIcon icon = pictureIcon(name);
            for (const qreal ratio : {1.0, 2.0}) {
                // A button picture of 24 at ratio 2.0 has to come out as 48 x 48 real pixels.
                const QImage image = icon.pixmap(QSize(size, size), ratio).toImage();
                const int pixels = static_cast<int>(size * ratio);
                QVERIFY2(image.size() == QSize(pixels, pixels), qPrintable(name));
                QVERIFY2(image.pixelColor(pixels / 2, pixels / 2).alpha() > 0, qPrintable(name));
            }
        }
        for (const int size : {16, 32}) {
            const QImage image = picture(QStringLiteral("grocella-%1").arg(size));
            QCOMPARE(image.size(), QSize(size, size));
        }
    }
};

QTEST_MAIN(TestAboutWindow)
#include "test_about_window.moc"
