// The command line's tables of the reinforcement search and of the detailing rules: the
// chosen set first, the other passing sets, then the lighter ones with what rejects them;
// only the closest set when none passes; the rules with their numbers.

#include "files/design_table.h"

#include <QtTest>

#include <limits>

using namespace zw;

namespace {

CandidateOutcome outcome(int nb, double phi, double As, double rho, std::optional<std::size_t> governing, bool fire,
                         std::optional<double> eta, bool casesHold)
{
    CandidateOutcome c;
    c.bars = barsOfDiameter(nb, phi, 0.05);
    c.As_cm2 = As;
    c.rho = rho;
    c.rules = checkDetailing({0.5, 435, 0}, c.bars, {});
    c.governing = {governing, fire, eta};
    c.casesHold = casesHold;
    return c;
}

const std::vector<LoadCase> kCases{{.name = "K1"}, {.name = "=K2"}};

} // namespace

class tst_design_table : public QObject {
    Q_OBJECT

private slots:
    void chosenSetFirstThenThePassingThenTheRejected()
    {
        SearchResult result;
        // Every set keeps the rules here: the fire case rejects 4 × 12, the buckling 6 × 12.
        result.candidates = {
            outcome(4, 12, 4.52, 0.0023, 1, true, 1.00004, false),
            outcome(6, 12, 6.79, 0.0035, 0, false, std::numeric_limits<double>::infinity(), false),
            outcome(6, 16, 12.06, 0.0061, 0, false, 0.85, true),
            outcome(8, 16, 16.08, 0.0082, 1, true, 0.7, true),
        };
        result.answer = 2;
        result.lightest = {2, 3};
        result.lighterCount = 2;
        QCOMPARE(formatDesignTable(result, kCases),
                 QByteArray("bars; diameter; As; rho; eta; governing; verdict\r\n"
                            "6; 16; 12,06; 0,0061; 0,8500; K1; OK\r\n"
                            "8; 16; 16,08; 0,0082; 0,7000; \"'=K2 (fire)\"; OK\r\n"
                            "4; 12; 4,52; 0,0023; 1,0001; \"'=K2 (fire)\"; NOT OK\r\n"
                            "6; 12; 6,79; 0,0035; inf; K1; NOT OK\r\n"));
    }

    void aRuleRejectsBeforeTheCasesAndNoneShowsTheClosest()
    {
        SearchResult result;
        CandidateOutcome tooWide = outcome(16, 40, 201.06, 0.1024, 0, false, 0.2, true);
        CandidateOutcome noVerdict = outcome(8, 20, 25.13, 0.0128, 0, false, std::nullopt, false);
        result.candidates = {noVerdict, tooWide};
        result.lighterCount = 2;
        result.closest = 1;
        QCOMPARE(formatDesignTable(result, kCases), QByteArray("bars; diameter; As; rho; eta; governing; verdict\r\n"
                                                               "16; 40; 201,06; 0,1024; 0,2000; as_max; NOT OK\r\n"));
        result.closest = 0;
        QCOMPARE(formatDesignTable(result, kCases).split('\n').at(1),
                 QByteArray("8; 20; 25,13; 0,0128; ; K1; NOT OK\r"));
    }

    void detailingRulesWithTheirNumbers()
    {
        // 4 bars of 12 mm on a 0,5 m circle, a = 0,05 m, no compression: As = 4,52 cm²,
        // As,min = 0,002 Ac = 3,93 cm², spacing 2 · 0,2 · sin 45° − 12 mm = 270,84 mm.
        const QByteArray table = formatDetailingTable(checkDetailing({0.5, 435, 0}, barsOfDiameter(4, 12, 0.05), {}));
        QCOMPARE(table, QByteArray("rule; value; limit; unit; verdict\r\n"
                                   "as_min; 4,52; 3,93; cm2; OK\r\n"
                                   "as_max; 4,52; 78,54; cm2; OK\r\n"
                                   "bar_count; 4,00; 4,00; bars; OK\r\n"
                                   "bar_diameter; 12,00; 12,00; mm; OK\r\n"
                                   "bar_spacing; 270,84; 21,00; mm; OK\r\n"
                                   "bar_cover; 44,00; 0,00; mm; OK\r\n"));
    }
};

QTEST_APPLESS_MAIN(tst_design_table)
#include "tst_design_table.moc"
