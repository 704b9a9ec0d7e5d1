// The fields as plain texts, with the main window's rules, and loading an input set
// into them: the texts the window would show after "Wczytaj dane".

#include "analysis/inputs/input_review.h"
#include "field_names_support.h"
#include "files/input_set.h"
#include "files/text_fields_host.h"
#include "platform/numbers/errors.h"

#include <QTest>

using namespace zw;

namespace zw::test {

// Drives a TextFieldsHost without a window: texts are set singly or through applyInputSet(), and
// the shown texts and the validity of results are checked afterwards. Setting a calculation input
// to a different text makes the results invalid, so a case marks them as computed just before the
// step it examines. The cover is corrected by redrawSection() and not when it is set. These eleven
// texts are the start values in the order of the input set, and the loading cases change single
// entries of a copy.
const std::vector<std::string> kStartSet{"0,5", "0,05", "50", "1,4", "435", "200", "0", "435", "200", "4", "2,02"};

// A field's text as the window would show it.
QString shown(const TextFieldsHost &host, const QString &control)
{
    return QString::fromStdString(host.text(fieldOf(control)));
}

// A host whose results count as computed, as after a calculation.
void markComputed(TextFieldsHost &host)
{
    // Takes the place of a calculation, so that a case can see whether a later change clears the
    // mark.
    host.enableResultButtons();
}

} // namespace zw::test

using namespace zw::test;

class tst_TextFieldsHost : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheWindowsTexts();
    void settingAField_data();
    void settingAField();
    void sectionViewCorrectsATooLargeCover_data();
    void sectionViewCorrectsATooLargeCover();

    void loadingSetsTheFields_data();
    void loadingSetsTheFields();
    void loadingTheSetOnScreenKeepsResultsValid();
    void failedReadingChangesNoField();
    void givenTextsAreReviewed();
};

void tst_TextFieldsHost::startsWithTheWindowsTexts()
{
    // This goes beyond kStartSet: the design forces, grid steps and grid divisions have start
    // texts too.
    const TextFieldsHost host;
    QCOMPARE(shown(host, "lbe_Fck_"), "50");
    QCOMPARE(shown(host, "lbe_gammaC_"), "1,4");
    QCOMPARE(shown(host, "lbe_Srednica_"), "0,5");
    QCOMPARE(shown(host, "lbe_Otulina_"), "0,05");
    QCOMPARE(shown(host, "lbe_Fyd_"), "435");
    QCOMPARE(shown(host, "lbe_Es_"), "200");
    QCOMPARE(shown(host, "lbe_MEd_"), "0");
    QCOMPARE(shown(host, "lbe_NEd_"), "0");
    QCOMPARE(shown(host, "lbe_skok_M_"), "100");
    QCOMPARE(shown(host, "lbe_skok_N_"), "1000");
    QCOMPARE(shown(host, "lbe_podziaX_"), "50");
    QCOMPARE(shown(host, "lbe_podziaY_"), "100");
    QCOMPARE(shown(host, "lbe_Liczba_Pret_"), "4");
    QCOMPARE(shown(host, "lbe_Pole_Pret"), "2,02");
    QCOMPARE(shown(host, "lbe_Glebokosc_"), "0");
    QCOMPARE(shown(host, "lbe_Fyd_Pozar_"), "435");
    QCOMPARE(shown(host, "lbe_Es_Pozar_"), "200");
    // A new host has no results until something enables them.
    QVERIFY(!host.resultButtonsEnabled());
}

void tst_TextFieldsHost::settingAField_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("resultsValid");

    QTest::newRow("a leading minus is removed") << "lbe_Fck_"
                                                << "-5"
                                                << "5" << false;
    QTest::newRow("two leading minus signs are removed") << "lbe_Srednica_"
                                                         << "--0,6"
                                                         << "0,6" << false;
    QTest::newRow("a minus further in stays") << "lbe_Fck_"
                                              << "5-"
                                              << "5-" << false;
    // The field ends with the "50" it had before, yet the results become invalid, so the end text
    // alone does not decide whether a change took place.
    QTest::newRow("minus on a calculated value removed, still a change") << "lbe_Fck_"
                                                                         << "-50"
                                                                         << "50" << false;
    QTest::newRow("the same text changes nothing") << "lbe_Otulina_"
                                                   << "0,05"
                                                   << "0,05" << true;
    // The design force may be negative, unlike the dimensions and strengths, and changing it
    // leaves the computed curves valid.
    QTest::newRow("design force keeps its minus") << "lbe_NEd_"
                                                  << "-500"
                                                  << "-500" << true;
    QTest::newRow("grid step is not a calculation input") << "lbe_skok_M_"
                                                          << "50"
                                                          << "50" << true;
    QTest::newRow("grid division is a calculation input") << "lbe_podziaX_"
                                                          << "60"
                                                          << "60" << false;
}

void tst_TextFieldsHost::settingAField()
{
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(bool, resultsValid);

    TextFieldsHost host;
    // The mark has to come before setText(), since the row checks whether that call clears it.
    markComputed(host);
    host.setText(fieldOf(control), typed.toStdString());
    QCOMPARE(shown(host, control), expected);
    QCOMPARE(host.resultButtonsEnabled(), resultsValid);
}

void tst_TextFieldsHost::sectionViewCorrectsATooLargeCover_data()
{
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("cover");
    QTest::addColumn<QString>("expected");

    // The radius is 0,5 / 2 = 0,25 and the cover 0,3 exceeds it, so a tenth of the radius, 0,025,
    // takes its place.
    QTest::newRow("0,3 with diameter 0,5 becomes a tenth of the radius") << "0,5"
                                                                         << "0,3"
                                                                         << "0,025";
    // The limit itself is allowed: a cover is replaced only when it is larger than the radius.
    QTest::newRow("cover equal to the radius stays") << "0,5"
                                                     << "0,25"
                                                     << "0,25";
    QTest::newRow("start cover stays") << "0,5"
                                       << "0,05"
                                       << "0,05";
    // With 1e-8 m the radius is 5e-9, the cover 0,05 is far larger, and a tenth of the radius is
    // shown as "5E-10".
    QTest::newRow("diameter 0 is taken as 1e-8 m") << "0"
                                                   << "0,05"
                                                   << "5E-10";
}

void tst_TextFieldsHost::sectionViewCorrectsATooLargeCover()
{
    QFETCH(QString, diameter);
    QFETCH(QString, cover);
    QFETCH(QString, expected);

    TextFieldsHost host;
    host.setText(Field::diameter, diameter.toStdString());
    host.setText(Field::cover, cover.toStdString());
    // Marked after both texts are set, as setting them can itself clear the mark; only the effect
    // of redrawSection() is left to see.
    markComputed(host);
    host.redrawSection();
    QCOMPARE(shown(host, "lbe_Otulina_"), expected);
    // A corrected cover is a changed input, so the results stay valid only if the cover was kept.
    QCOMPARE(host.resultButtonsEnabled(), expected == cover);
}

void tst_TextFieldsHost::loadingSetsTheFields_data()
{
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<int>("barCount");
    QTest::addColumn<QString>("diameterShown");
    QTest::addColumn<QString>("barCountShown");

    QTest::newRow("-0,5 shows as 0,5") << "-0,5" << 4 << "0,5"
                                       << "4";
    QTest::newRow("6 bars") << "0,5" << 6 << "0,5"
                            << "6";
    // An odd count within the range is kept as it is, not moved to an even one.
    QTest::newRow("5 bars stay 5") << "0,5" << 5 << "0,5"
                                   << "5";
    // Counts are held between 4 and 16, so 20 becomes 16 and, in the next row, -6 becomes 4.
    QTest::newRow("20 bars are kept at 16") << "0,5" << 20 << "0,5"
                                            << "16";
    QTest::newRow("-6 bars are kept at 4") << "0,5" << -6 << "0,5"
                                           << "4";
}

void tst_TextFieldsHost::loadingSetsTheFields()
{
    QFETCH(QString, diameter);
    QFETCH(int, barCount);
    QFETCH(QString, diameterShown);
    QFETCH(QString, barCountShown);

    TextFieldsHost host;
    InputSetReading reading{kStartSet, barCount, std::nullopt};
    reading.texts[0] = diameter.toStdString();
    reading.texts[4] = "500"; // fyd
    reading.texts[7] = "300"; // fyd_pozar
    // The bar count is taken from the number beside the texts; this entry may hold anything.
    reading.texts[9] = "ignored, the number counts";
    applyInputSet(host, reading);

    QCOMPARE(shown(host, "lbe_Srednica_"), diameterShown);
    QCOMPARE(shown(host, "lbe_Liczba_Pret_"), barCountShown);
    QCOMPARE(shown(host, "lbe_Fyd_"), "500");
    QCOMPARE(shown(host, "lbe_Fyd_Pozar_"), "300");
    // This text was not changed in the reading, so the field must still show the start value.
    QCOMPARE(shown(host, "lbe_Pole_Pret"), "2,02");
}

void tst_TextFieldsHost::loadingTheSetOnScreenKeepsResultsValid()
{
    TextFieldsHost host;
    markComputed(host);
    // Every loaded text equals the one shown, so no input changes and the results stay valid.
    applyInputSet(host, {kStartSet, 4, std::nullopt});
    QVERIFY(host.resultButtonsEnabled());

    std::vector<std::string> changed = kStartSet;
    // One different text, the bar area, is enough to make them invalid.
    changed[10] = "3,14";
    applyInputSet(host, {changed, 4, std::nullopt});
    QVERIFY(!host.resultButtonsEnabled());
}

void tst_TextFieldsHost::failedReadingChangesNoField()
{
    TextFieldsHost host;
    // 8 differs from both the start count 4 and the count 6 in the failed reading, so a reset or a
    // partial load would show.
    host.setText(Field::barCount, "8");
    // Even texts that came with an error are not set.
    std::vector<std::string> texts(kStartSet.begin(), kStartSet.end());
    texts[0] = "0,6";
    try {
        applyInputSet(host, {texts, 6, "\"dane.txt\", line 10 (liczba_pretow): 'x' is not a valid integer value"});
        QFAIL("the reading's error was not passed on");
    } catch (const FileError &e) {
        // The error text must arrive unchanged, with nothing added around it.
        QCOMPARE(e.what(), "\"dane.txt\", line 10 (liczba_pretow): 'x' is not a valid integer value");
    }
    QCOMPARE(shown(host, "lbe_Srednica_"), "0,5");
    QCOMPARE(shown(host, "lbe_Liczba_Pret_"), "8");
}

// The texts as loaded, before the minus was dropped, the bar count kept and the cover
// corrected; a later load of the text the field shows is what it was given then.
void tst_TextFieldsHost::givenTextsAreReviewed()
{
    TextFieldsHost host;
    std::vector<std::string> texts = kStartSet;
    texts[0] = "-0,5";
    texts[1] = "0,3";
    applyInputSet(host, {texts, 20, std::nullopt});
    // Needed for the second expected issue: loading alone leaves the cover at 0,3, and the
    // correction to 0,025 is made here.
    host.redrawSection();
    QCOMPARE(shown(host, "lbe_Otulina_"), "0,025");
    QStringList kinds;
    for (const InputIssue &issue : reviewInputs(givenTexts(host)))
        kinds << QString::fromStdString(issue.typed + " " + issue.used);
    // One issue for each text that was taken otherwise, in the order diameter, cover, bar count,
    // with the text as given and then as used.
    QCOMPARE(kinds, (QStringList{"-0,5 0,5", "0,3 0,025", "20 16"}));

    // Loading again replaces the remembered texts. None of the start values needs a change, so no
    // issue may be left over from the first load.
    applyInputSet(host, {kStartSet, 4, std::nullopt});
    QVERIFY(reviewInputs(givenTexts(host)).empty());
}

QTEST_GUILESS_MAIN(tst_TextFieldsHost)
#include "tst_text_fields_host.moc"
