#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <QFile>
#include <QFont>
#include <QTemporaryDir>
#include <QtTest>

#include "desktop/qt_text_measure.h"
#include "test_config.h"

using namespace grocella;

namespace {

// The descriptions of the starter catalogue's items, as stored.
std::vector<std::string> starterDescriptions() {
    std::ifstream file(GROCELLA_DATA_DIR "starter/dbase", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    std::vector<std::string> descriptions;
    for (std::size_t at = 0; at + 64 <= bytes.size(); at += 64)
        if (bytes[at] == 'I')
            descriptions.push_back(bytes.substr(at + 1, bytes.find_last_not_of(' ', at + 30) - at));
    return descriptions;
}

// Every description's bound, measured with what the cache at path holds, which then keeps
// what was added.
std::vector<int> boundsKeptIn(const QString& path, const QFont& font,
                              const std::vector<std::string>& texts) {
    QtTextMeasure measure;
    measure.setFont(font);
    measure.useCache(path);
    std::vector<int> bounds;
    for (const std::string& text : texts)
        bounds.push_back(measure.widthBoundTwips(text));
    measure.keepMeasures();
    return bounds;
}

} // namespace

// The bound by which a catalogue's load skips measuring a description is never below the
// description's measured width, in any of the desktop's fonts and sizes.
class TestTextMeasure : public QObject {
    Q_OBJECT

private slots:
    void theBoundIsNeverBelowTheWidth_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("bold");
        QTest::newRow("sans 9") << QStringLiteral("DejaVu Sans") << 9 << false;
        QTest::newRow("serif 14 bold") << QStringLiteral("DejaVu Serif") << 14 << true;
        QTest::newRow("sans 36") << QStringLiteral("DejaVu Sans") << 36 << false;
    }

    void theBoundIsNeverBelowTheWidth() {
        QFETCH(QString, family);
        QFETCH(int, points);
        QFETCH(bool, bold);
        QFont font(family, points);
        font.setBold(bold);
        QtTextMeasure measure;
        measure.setFont(font);

        // Every two neighbours of the code page, where kerning and ligatures act; texts with
        // kerned and joined letters, a tab, and the starter catalogue.
        std::vector<std::string> texts = starterDescriptions();
        QVERIFY(texts.size() > 100);
        for (int left = 0x20; left <= 0xFF; ++left)
            for (int right = 0x20; right <= 0xFF; ++right)
                texts.push_back({static_cast<char>(left), static_cast<char>(right)});
        for (const char* text :
             {"AVAWAY To.", "office affluent", "L'Tyre -J", "Fish\tChips",
              "Caf\xE9 \x93rich cr\xE8me\x94 \x80 5", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"})
            texts.emplace_back(text);
        for (const std::string& text : texts)
            QVERIFY2(measure.widthBoundTwips(text) >= measure.textWidthTwips(text), text.c_str());
    }

    void aNewFontMeasuresAfresh() {
        QtTextMeasure measure;
        measure.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        const int small = measure.widthBoundTwips("Bananas");
        measure.setFont(QFont(QStringLiteral("DejaVu Sans"), 27));
        QVERIFY(measure.widthBoundTwips("Bananas") > 2 * small);
        QVERIFY(measure.widthBoundTwips("Bananas") >= measure.textWidthTwips("Bananas"));
    }

    // A second run takes every measure from the cache: it finds the same bounds and has
    // nothing to add, so it leaves the file alone.
    void theNextRunMeasuresFromTheCache() {
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("cache/text-measures"));
        const QFont font(QStringLiteral("DejaVu Sans"), 9);
        const std::vector<std::string> texts = starterDescriptions();
        const std::vector<int> first = boundsKeptIn(path, font, texts);
        QtTextMeasure next;
        next.setFont(font);
        next.useCache(path);
        for (std::size_t i = 0; i < texts.size(); ++i)
            QCOMPARE(next.widthBoundTwips(texts[i]), first[i]);
        QVERIFY(QFile::remove(path));
        next.keepMeasures();
        QVERIFY(!QFile::exists(path));
    }

    // A cache of another font, or one damaged, is measured afresh and then replaced: its
    // values are never taken.
    void aForeignOrDamagedCacheIsMeasuredAfresh_data() {
        QTest::addColumn<QString>("damage");
        QTest::newRow("another font") << QStringLiteral("font");
        QTest::newRow("cut short") << QStringLiteral("cut");
        QTest::newRow("values zeroed") << QStringLiteral("zeroed");
    }

    void aForeignOrDamagedCacheIsMeasuredAfresh() {
        QFETCH(QString, damage);
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("text-measures"));
        const QFont font(QStringLiteral("DejaVu Sans"), 12);
        const std::vector<std::string> texts = starterDescriptions();
        const QFont other(QStringLiteral("DejaVu Sans"), 30);
        boundsKeptIn(path, damage == QStringLiteral("font") ? other : font, texts);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        if (damage == QStringLiteral("cut"))
            bytes.chop(1);
        if (damage == QStringLiteral("zeroed"))
            for (qsizetype at = bytes.size() - 8; at > bytes.size() - 4000; at -= 8)
                bytes.replace(at, 4, QByteArray(4, '\0'));
        file.resize(0);
        file.write(bytes);
        file.close();

        QtTextMeasure fresh;
        fresh.setFont(font);
        const std::vector<int> bounds = boundsKeptIn(path, font, texts);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            QVERIFY2(bounds[i] >= fresh.textWidthTwips(texts[i]), texts[i].c_str());
            QCOMPARE(bounds[i], fresh.widthBoundTwips(texts[i]));
        }
        QFile replaced(path);
        QVERIFY(replaced.open(QIODevice::ReadOnly));
        QVERIFY(replaced.readAll() != bytes);
    }
};

QTEST_MAIN(TestTextMeasure)
#include "test_text_measure.moc"
