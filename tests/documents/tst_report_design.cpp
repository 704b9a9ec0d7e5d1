// The reinforcement search in the calculation report, read back with pdftotext: its
// settings, the line above its table and the rows as the search's window shows them, the
// chosen set first and the lighter sets with what rejects them; the closest set and the
// hint when none passes; no such section without a search.

#include "analysis/design/reinforcement_design.h"
#include "documents/report.h"
#include "files/text_fields_host.h"
#include "platform/qt/translations.h"

#include "document_tools_support.h"
#include "field_names_support.h"
#include "files_support.h"

#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace zw;

namespace {

// A 0,5 m column of C30, 8 bars of 3,1416 cm² (8 × φ20), a = 0,05 m; K1 slender with l0 6 m.
const test::FieldTexts kColumn{{"lbe_Srednica_", "0,5"},  {"lbe_Otulina_", "0,05"},   {"lbe_Fck_", "30"},
                               {"lbe_gammaC_", "1,5"},    {"lbe_Fyd_", "434,78"},     {"lbe_Es_", "200"},
                               {"lbe_Liczba_Pret_", "8"}, {"lbe_Pole_Pret", "3,1416"}};
// K1 carries the large axial force and decides the rows expected below that name a case. Its NEd
// also sets the minimum reinforcement: 0,1 · 2200 kN / 434,78 MPa = 5,06 cm², above 0,002 · Ac =
// 3,93 cm².
const std::vector<LoadCase> kCases{{.name = "K1", .NEd = 2200, .MEd = 180, .M01 = 90},
                                   {.name = "K2", .NEd = 600, .MEd = 100}};
// With D = 0,5 m this gives λ = 6 / 0,125 = 48; the fields not named keep their defaults.
const ColumnMember kMember{.l0 = 6, .phiEf = 1};

} // namespace

// Must stand at global scope and before the addColumn call that uses the type.
Q_DECLARE_METATYPE(std::optional<zw::SearchSettings>)

class tst_ReportDesign : public QObject {
    Q_OBJECT
private slots:
    void searchSection_data();
    void searchSection();
};

void tst_ReportDesign::searchSection_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<std::optional<SearchSettings>>("search");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("absent");
    const SearchSettings standard;
    // The default settings. 12 × φ16 gives 12 · 2,011 = 24,13 cm², or 1,23 % of 1963,5 cm². Of the
    // lighter sets, 4 × φ12 with 4,52 cm² is below the 5,06 cm² minimum, so the area rule is
    // named, while 6 × φ12 with 6,79 cm² clears it and fails on the η of K1.
    QTest::newRow("the lightest set and the lighter ones rejected")
        << 0 << std::optional(standard)
        << QStringList{"Dobór zbrojenia",
                       "Liczba prętów (od-do): 4-16, tylko parzyste",
                       "Średnice prętów [mm]: 12, 16, 20, 25, 28, 32, 40",
                       "Otulina w świetle c [m]: jak w polu",
                       "Najmniejsza średnica pręta φmin [mm]: 12",
                       "Największe ziarno kruszywa dg [mm]: 16",
                       "Najmniejsza otulina w świetle cmin [mm]: 0",
                       "Krzywe: całkowanie dokładne",
                       "Najlżejszy zestaw: 12 × φ16 mm, As = 24,13 cm²",
                       "Pręty φ [mm] As [cm2] ρ [%] η Decyduje Wynik",
                       "12 16 24,13 1,23 0,9860 K1 spełnia",
                       "4 12 4,52 0,23 1,2790 minimalne pole zbrojenia nie spełnia",
                       "6 12 6,79 0,35 1,2259 K1 nie spełnia"}
        << QStringList{};
    // Leaves three candidates, 4, 5 and 6 bars of φ12, all too weak for K1. With φmin at 10 mm the
    // diameter rule does not reject them.
    SearchSettings narrow;
    narrow.diameters_mm = {12};
    narrow.barsFrom = 4;
    narrow.barsTo = 6;
    narrow.oddBars = true;
    narrow.clearCover_m = 0.04;
    narrow.detailing.phiMin_mm = 10;
    // A clear cover of 40 mm puts the centres of φ12 bars 40 + 6 = 46 mm from the edge, against 50
    // mm in the field. The same 6 × φ12 set thus has η = 1,2192 here and 1,2259 in the row above.
    QTest::newRow("none passes, English")
        << 1 << std::optional(narrow)
        << QStringList{"Reinforcement design",
                       "Number of bars (from-to): 4-6, odd counts too",
                       "Bar diameters [mm]: 12",
                       "Clear cover c [m]: 0,04",
                       "Smallest bar diameter φmin [mm]: 10",
                       "Curves: exact integration",
                       "No set passes; the closest: 6 × φ12 mm (η = 1,2192). A larger section diameter or a "
                       "higher concrete class.",
                       "Bars φ [mm] As [cm2] ρ [%] η Governing Verdict",
                       "6 12 6,79 0,35 1,2192 K1 fails"}
        << QStringList{"Lightest set"};
    // The empty optional is spelled with its type because Qt Test compares it with the column's
    // type; a bare std::nullopt would not match. The detailing rules must still appear without a
    // search.
    QTest::newRow("no search") << 0 << std::optional<SearchSettings>() << QStringList{"Zasady konstrukcyjne"}
                               << QStringList{"Dobór zbrojenia", "Najlżejszy"};
}

void tst_ReportDesign::searchSection()
{
    QFETCH(int, language);
    // This class has no init, so each row installs its own language before anything is calculated
    // or written.
    zw::installLanguage(language);
    QFETCH(std::optional<SearchSettings>, search);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);
    // Stays empty for the row without a search, and the report then gets no search to show.
    std::optional<ReportedSearch> reported;
    if (search) {
        TextFieldsHost texts;
        // The search reads the section from text fields, so the column's texts are copied there
        // under the field that belongs to each control.
        for (const auto &[control, text] : kColumn)
            texts.setText(test::fieldOf(control), text.toStdString());
        // The same options go to the search and into the reported record, and the report names
        // them as exact integration. A change here also changes the expected "Curves" line and
        // possibly the η values.
        const IntegrationOptions exact{true, false};
        reported = ReportedSearch{*search, exact, designReinforcement(texts, exact, kMember, kCases, *search), kCases};
    }
    // The report's own calculation keeps the column's 8 × φ20 bars; the set the search finds is
    // not put into it.
    const CalculationResults results = test::calculateDirectly(kColumn);
    QTemporaryDir dir;
    const QString path = dir.filePath("raport.pdf");
    // The cases and the member are those given to the search, so the report's case table and its
    // search section rest on the same input.
    writeReport(path, reportValue(results),
                {{},
                 QDateTime(QDate(2026, 3, 1), QTime(9, 30)),
                 std::nullopt,
                 kCases,
                 memberTexts(kMember),
                 columnSection(results.inputs),
                 reported});
    // Cells and wrapped lines joined: where the extraction breaks lines is its own affair.
    const QString text = test::pdfText(path).simplified().remove(' ');
    // Whole table rows are matched as one string, which ties a set to its η, its deciding case or
    // rule and its verdict.
    for (QString part : expected)
        QVERIFY2(text.contains(part.remove(' ')), qPrintable(part + "\n---\n" + text));
    // An empty list, as in the first row, checks nothing here.
    for (QString part : absent)
        QVERIFY2(!text.contains(part.remove(' ')), qPrintable(part + "\n---\n" + text));
}

QTEST_MAIN(tst_ReportDesign)
#include "tst_report_design.moc"
