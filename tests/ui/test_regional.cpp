/*
 * Checks how Qt date and time patterns turn into the program's own, and which separators, patterns
 * and currency settings come out of a QLocale. The locales are built explicitly, so the result
 * does not hang on the machine's own settings.
 */
#include "desktop/qt_regional.h"

#include <QLocale>
#include <QTest>

// The regional value that the program takes from the desktop's locale.
class TestRegional : public QObject {
    Q_OBJECT

private slots:
    // QtTest pairs this table with the test by name, so the _data suffix must stay.
    void qtPatternsBecomeProgramPatterns_data() {
        QTest::addColumn<QString>("qt");
        QTest::addColumn<QString>("program");
        // The trailing t goes together with the blank before it.
        QTest::newRow("us time") << "h:mm:ss AP t" << "h:mm:ss AMPM";
        QTest::newRow("lower") << "h:mm ap" << "h:mm ap";
        QTest::newRow("24 hour") << "HH:mm:ss t" << "HH:mm:ss";
        QTest::newRow("quoted") << "d 'de' MMMM" << "d 'de' MMMM";
        // The fraction goes with its dot, leaving no stray separator behind.
        QTest::newRow("millis") << "HH:mm:ss.zzz" << "HH:mm:ss";
    }
    void qtPatternsBecomeProgramPatterns() {
        QFETCH(QString, qt);
        QFETCH(QString, program);
        QCOMPARE(QString::fromStdString(grocella::programDatePattern(qt.toStdString())), program);
    }

    void usLocaleGivesTheUsConventions() {
        const grocella::Regional us = grocella::regionalFromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(QString::fromStdString(us.shortDate), QStringLiteral("M/d/yy"));
        QCOMPARE(QString::fromStdString(us.longTime), QStringLiteral("h:mm:ss AMPM"));
        QCOMPARE(us.decimalSeparator, '.');
        QCOMPARE(us.thousandsSeparator, ',');
        QCOMPARE(QString::fromStdString(us.currencySymbol), QStringLiteral("$"));

        const grocella::Regional german = grocella::regionalFromLocale(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(german.decimalSeparator, ',');
        QCOMPARE(german.thousandsSeparator, '.');
        // The two expected positions differ, so a fixed value could not pass both checks.
        QCOMPARE(us.currencyPosition, 0);
        QCOMPARE(german.currencyPosition, 3);
    }
};

QTEST_GUILESS_MAIN(TestRegional)
#include "test_regional.moc"
