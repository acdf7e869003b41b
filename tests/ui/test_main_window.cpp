#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/busy_pointer.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/prompts.h"
#include "support/core_fixture.h"
#include "support/scripted_file_dialogs.h"
#include "platform/sound.h"
#include "platform/text_measure.h"
#include "shell/application.h"
#include "test_config.h"
#include "ui/main_window.h"

using namespace grocella;

namespace {

class SilentSound final : public Sound {
public:
    bool playNamed(const std::string&) override { return false; }
    void messageBeep(int) override {}
    void beep() override {}
};

// One 64-byte database record: the fields laid out from offset 0, blanks up to the line end.
class Record {
public:
    explicit Record(char kind) { m_bytes += kind; }
    Record& text(const std::string& value, std::size_t width) {
        m_bytes += value.substr(0, width) + std::string(width - std::min(width, value.size()), ' ');
        return *this;
    }
    Record& number(std::int16_t value) {
        const auto bits = static_cast<std::uint16_t>(value);
        m_bytes += static_cast<char>(bits & 0xFF);
        m_bytes += static_cast<char>(bits >> 8);
        return *this;
    }
    std::string bytes() const { return m_bytes + std::string(62 - m_bytes.size(), ' ') + "\r\n"; }

private:
    std::string m_bytes;
};

Record type(const std::string& description, const std::string& abbreviation) {
    Record record('T');
    record.text(description, 30).text(abbreviation, 4).number(1).number(2).number(0).number(0);
    return record;
}

Record item(const std::string& description, const std::string& abbreviation) {
    Record record('I');
    record.text(description, 30).text(abbreviation, 4).number(1).number(2).number(1).number(125);
    record.number(130);
    return record;
}

// Two types with three items, the two markets and one unit.
std::string smallDatabase() {
    Record header('M');
    header.text("Dec01261200", 11).text("1.36", 4).text("Dec01261200", 11).text("1.36", 4);
    header.number(2).number(3).number(2);
    std::string bytes = header.bytes();
    for (const Record& record : {type("Dairy", "DAI"), item("Milk", "DAI"), item("Butter", "DAI"),
                                 type("Produce", "PRO"), item("Apples", "PRO")})
        bytes += record.bytes();
    bytes += Record('N').text("1", 1).text("Corner Store", 29).bytes();
    bytes += Record('N').text("2", 1).text("Supermarket", 29).bytes();
    bytes += Record('U').text("", 10).bytes();
    bytes += Record('U').text("gallon", 10).bytes();
    bytes += Record('E').text("", 10).bytes();
    return bytes;
}

// The program as main builds it, with fakes at the edges and a data folder of its own.
struct Program {
    Program() {
        QFile database(dataDir.filePath(QStringLiteral("dbase")));
        if (!database.open(QIODevice::WriteOnly))
            qFatal("cannot write the test database");
        const std::string bytes = smallDatabase();
        database.write(bytes.data(), static_cast<qint64>(bytes.size()));
        database.close();

        app.start(GROCELLA_DATA_DIR, "-U[" + dataDir.path().toStdString() + "]", "");
        window.load();
        window.show();
    }

    std::string readDatabase() const {
        QFile database(dataDir.filePath(QStringLiteral("dbase")));
        return database.open(QIODevice::ReadOnly) ? database.readAll().toStdString()
                                                  : std::string();
    }
    std::string message(int n) const { return app.reporter.MsgText(n); }

    QTemporaryDir dataDir;
    grocella::test::ScriptedPrompts prompts;
    grocella::test::ScriptedFileDialogs dialogs;
    SilentSound sound;
    PosixFileSystem files;
    FixedClock clock{DateTime{2026, 12, 22, 14, 5, 9, 2}};
    FixedPitchMeasure measure;
    NoBusyPointer pointer;
    Application app{Services{prompts, sound, files, clock, measure, pointer, dialogs}};
    MainWindow window{app};
};

QStringList lines(const QListView* list) {
    QStringList texts;
    const QAbstractItemModel* model = list->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 0).data().toString();
    return texts;
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_program = std::make_unique<Program>();
        QVERIFY(QTest::qWaitForWindowExposed(&m_program->window));
    }
    void cleanup() { m_program.reset(); }

    void showsTheFourChildWindowsSideBySide() {
        const QString names[] = {QStringLiteral("items"), QStringLiteral("types"),
                                 QStringLiteral("picks"), QStringLiteral("amounts")};
        int left = -1;
        for (const QString& name : names) {
            const auto* window =
                m_program->window.findChild<QMdiSubWindow*>(name + QStringLiteral("Window"));
            QVERIFY2(window, qPrintable(name));
            QVERIFY(window->isVisible());
            QVERIFY(window->findChild<QListView*>(name + QStringLiteral("List")));
            QVERIFY(window->x() > left);
            left = window->x();
        }
    }

    void captionsComeFromTheTitleDateAndMessages() {
        QCOMPARE(m_program->window.windowTitle(), QStringLiteral("Grocella Tuesday, 12/22/26"));
        const auto* items = m_program->window.findChild<QMdiSubWindow*>(u"itemsWindow"_qs);
        QCOMPARE(items->windowTitle().toStdString(), m_program->message(259));
        const auto* clock = m_program->window.findChild<QLabel*>(u"clockLabel"_qs);
        QCOMPARE(clock->text(), QStringLiteral("2:05 PM"));
    }

    void itemsAndTypesListsShowTheLoadedCatalogue() {
        const auto* items = m_program->window.findChild<QListView*>(u"itemsList"_qs);
        const QStringList expected = {
            QStringLiteral("***DAIRY***"), QStringLiteral("Milk"),
            QStringLiteral("Butter"),      QStringLiteral("***PRODUCE***"),
            QStringLiteral("Apples"),      QString::fromStdString(m_program->message(86))};
        QCOMPARE(lines(items), expected);
        QVERIFY(items->uniformItemSizes());
        const auto* types = m_program->window.findChild<QListView*>(u"typesList"_qs);
        QCOMPARE(lines(types), (QStringList{QStringLiteral("Dairy"), QStringLiteral("Produce")}));
    }

    void itemsWindowTakesTheWidthOfTheLongestItem() {
        // Six characters of 120 twips and 300 twips to spare.
        const auto* items = m_program->window.findChild<QMdiSubWindow*>(u"itemsWindow"_qs);
        const int expected = qRound((6 * 120 + 300) * items->logicalDpiX() / 1440.0);
        QCOMPARE(items->width(), expected);
    }

    void hintLineShowsTheNewestMessageAndScrollsBack() {
        auto* hint = m_program->window.findChild<QLabel*>(u"hintLabel"_qs);
        QCOMPARE(hint->text().toStdString(), "  " + m_program->message(310));
        QVERIFY(!hint->font().underline());

        auto* history = m_program->window.findChild<QScrollBar*>(u"historyScrollBar"_qs);
        history->setValue(1);
        QCOMPARE(hint->text().toStdString(), "  " + m_program->app.reporter.MsgHistory()[1]);
        QVERIFY(hint->font().underline());
        m_program->app.reporter.HINT("fresh news");
        QCOMPARE(history->value(), 0);
        QCOMPARE(hint->text(), QStringLiteral("  fresh news"));
        QVERIFY(!hint->font().underline());
    }

    void exitKeyWritesChangesAndClosesWithoutAsking() {
        MainWindow& window = m_program->window;
        auto* exitAction = window.findChild<QAction*>(u"actionFileExit"_qs);
        QVERIFY(exitAction);
        QCOMPARE(exitAction->shortcut(), QKeySequence(Qt::Key_F3));

        m_program->app.catalogue.Items[1].description = "Skim Milk";
        m_program->app.database.Changes("I", 1);
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_F3);

        QVERIFY(!window.isVisible());
        QVERIFY(m_program->prompts.boxes.empty());
        QVERIFY(m_program->readDatabase().find("Skim Milk") != std::string::npos);
    }

    void closeBoxAsksAndNoKeepsTheProgramRunning() {
        MainWindow& window = m_program->window;
        window.close();
        QVERIFY(window.isVisible());
        QCOMPARE(m_program->prompts.boxes.size(), std::size_t{1});
        QCOMPARE(m_program->prompts.boxes[0].text, m_program->message(328));
        QCOMPARE(m_program->prompts.boxes[0].flags, MsgFlags::YesNo | MsgFlags::Stop);

        m_program->prompts.answers = {MsgAnswer::Yes};
        window.close();
        QVERIFY(!window.isVisible());
    }

private:
    std::unique_ptr<Program> m_program;
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
