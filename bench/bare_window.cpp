// The yardstick for the program's start-up and exit: a main window with one uniform list of
// the lines of a catalogue's items window, and nothing else; F3 ends it. With
// GROCELLA_STARTUP_PROBE set it reports its start-up time the way the program does.
//
//   bare_window <data folder>

#include <QApplication>
#include <QKeySequence>
#include <QListView>
#include <QMainWindow>
#include <QShortcut>
#include <QStringListModel>

#include "bench_core.h"
#include "desktop/qt_text.h"
#include "desktop/startup_probe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    grocella::bench::BenchCore core(std::string(argv[1]) + "/dbase");
    if (core.database.DbCtl(grocella::DB_LOAD) != 0)
        return 1;
    QStringList lines;
    for (const std::string& line : grocella::bench::benchItemsLines(core.catalogue))
        lines.append(grocella::fromCp1252(line));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare window"));
    QStringListModel model(lines);
    auto* list = new QListView;
    list->setUniformItemSizes(true);
    list->setModel(&model);
    window.setCentralWidget(list);
    window.resize(1000, 700);
    QShortcut end(QKeySequence(Qt::Key_F3), &window, &QApplication::quit);
    window.show();
    grocella::reportStartupWhenIdle();
    return QApplication::exec();
}
