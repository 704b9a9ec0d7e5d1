// The search's settings as typed: diameter lists, bar-count ranges and the clear cover,
// each text that reads and each that is refused with the setting it names.

#include "analysis/texts/search_settings_text.h"

#include <QtTest>

using namespace zw;

// Feeds typed texts to three readers and compares the numbers that come back, or catches
// SearchSettingsError and checks which setting it names. The two table-driven tests mark a refused
// text with a value that no accepted row uses: an empty list for the diameters, a from of 0 for
// the bar range. The clear cover is checked directly, without a table.
Q_DECLARE_METATYPE(zw::SearchSetting)

class tst_search_settings_text : public QObject {
    Q_OBJECT

private slots:
    void diameters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<double>>("expected"); // empty: refused
        QTest::newRow("commas") << "12,16,20" << QList<double>{12, 16, 20};
        QTest::newRow("blanks and semicolons") << " 12; 16  25 " << QList<double>{12, 16, 25};
        // The comma separates entries here, so this text must not pass as 12.5 and 16; the whole
        // list is refused.
        QTest::newRow("decimal point") << "12.5,16" << QList<double>{};
        QTest::newRow("empty") << "  " << QList<double>{};
        QTest::newRow("word") << "12,abc" << QList<double>{};
    }

    void diameters()
    {
        QFETCH(QString, text);
        QFETCH(QList<double>, expected);
        if (expected.isEmpty()) {
            try {
                readDiameterList(text.toStdString());
                QFAIL("accepted");
            } catch (const SearchSettingsError &e) {
                QCOMPARE(e.setting, SearchSetting::Diameters);
                // The message quotes the text untrimmed: for the blank row it has to open with
                // both blanks between the quotes.
                QVERIFY(QString(e.what()).startsWith("'" + text + "'"));
            }
            return;
        }
        const std::vector<double> list = readDiameterList(text.toStdString());
        QCOMPARE(QList<double>(list.begin(), list.end()), expected);
    }

    void barRange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("from"); // 0: refused
        QTest::addColumn<int>("to");
        QTest::newRow("range") << "4-16" << 4 << 16;
        QTest::newRow("blanks") << " 6 - 10 " << 6 << 10;
        QTest::newRow("one count") << "8" << 8 << 8;
        // The leading minus belongs to the number and does not split a range, so both ends become
        // -4.
        QTest::newRow("negative one") << "-4" << -4 << -4;
        QTest::newRow("open") << "4-" << 0 << 0;
        QTest::newRow("word") << "all" << 0 << 0;
    }

    void barRange()
    {
        QFETCH(QString, text);
        QFETCH(int, from);
        QFETCH(int, to);
        if (from == 0) {
            QVERIFY_THROWS_EXCEPTION(SearchSettingsError, readBarRange(text.toStdString()));
            return;
        }
        QCOMPARE(readBarRange(text.toStdString()), std::make_pair(from, to));
    }

    void clearCover()
    {
        QCOMPARE(readClearCover("0,04"), std::optional<double>(0.04));
        // A blank cover is a valid answer meaning no value, whereas a blank diameter list is
        // refused.
        QCOMPARE(readClearCover(" "), std::nullopt);
        try {
            readClearCover("0.04");
            QFAIL("accepted");
        } catch (const SearchSettingsError &e) {
            QCOMPARE(e.setting, SearchSetting::ClearCover);
        }
    }
};

QTEST_APPLESS_MAIN(tst_search_settings_text)
#include "tst_search_settings_text.moc"
