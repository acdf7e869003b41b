// The yardstick for the program's start-up: a main window with one uniform list of the lines
// of a text file, and nothing else. With GROCELLA_STARTUP_PROBE set it reports its start-up
// time the way the program does.
//
//   bare_window <lines file>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFile>
#include <QListView>
#include <QMainWindow>
#include <QStringListModel>

#include "desktop/startup_probe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();

    QMainWindow window;
    QStringListModel model(lines);
    auto* list = new QListView;
    list->setUniformItemSizes(true);
    list->setModel(&model);
    window.setCentralWidget(list);
    window.resize(1000, 700);
    window.show();
    grocella::reportStartupWhenIdle();
    return QApplication::exec();
}
