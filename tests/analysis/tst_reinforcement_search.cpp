// The reinforcement search on a hand-made evaluator whose lightest passing bar set is known:
// the answer, the table of the lightest, why each lighter set is rejected, equal areas,
// odd counts, the clear cover, no passing set with its hint, and the settings it refuses.

#include "analysis/design/reinforcement_search.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace zw;

// Lets the enums be column types in addColumn and QFETCH. The macro specialises a Qt template, so
// it has to stand outside any namespace and name the type in full.
Q_DECLARE_METATYPE(zw::SearchHint)
Q_DECLARE_METATYPE(zw::SearchSetting)

namespace {

// Marks "none" in the double columns: no clear cover, or no governing η. It never equals itself,
// so the tests ask std::isnan instead of comparing.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
// As k it makes η infinite for every area, which stands for a set that buckles.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A column of 0,5 m with a = 0,05 m, fyd = 435 MPa and no compression: As,min = 3,927 cm²,
// As,max = 78,54 cm².
SearchSection section(std::size_t caseCount)
{
    // The concrete area is π · 25² = 1963,5 cm², so the two limits above are 0,2 % and 4 % of it.
    // The 0,05 m is the cover to the bar centres, used as long as the settings give no clear
    // cover.
    return {{0.5, 435, 0}, 0.05, caseCount};
}

// Case 0 asks η = k / As · 0,2 / rs (rs = 0,25 − a, so the cover counts), without a verdict
// below an area; case 1, in fire, asks η = kFire / nb. k = 0: no cases; kFire = 0: one case.
struct Model {
    double k = 0;
    double kFire = 0;
    double noVerdictBelow_cm2 = 0;
    bool notANumber = false; // the missing verdict comes as NaN instead of nothing

    // Must agree with the number of η that operator() gives, or searchReinforcement throws. So
    // kFire may be set only together with k: alone it would give one η against a count of 0.
    std::size_t caseCount() const { return k == 0 ? 0 : kFire == 0 ? 1 : 2; }

    // The place in the list is the case number, so the normal case is pushed before the fire case.
    // For 10 bars of 16 mm, k = 19 and kFire = 7: As = 20,1 cm², a = 0,05 m, so η = 19 / 20,1 ·
    // 0,2 / 0,2 = 0,945 in case 0 and 7 / 10 = 0,7 in fire.
    std::vector<CaseEta> operator()(const BarSet &bars) const
    {
        std::vector<CaseEta> etas;
        const double As = bars.nb * bars.A0_cm2;
        if (k != 0) {
            // With a limit of 21 cm², 10 bars of 16 mm (20,1 cm²) get no verdict and 12 of them
            // (24,1 cm²) do.
            if (As >= noVerdictBelow_cm2)
                etas.push_back({k / As * 0.2 / (0.25 - bars.a_m)});
            else
                etas.push_back({notANumber ? std::optional<double>{kNone} : std::nullopt});
        }
        // Depends on the count alone, so thick bars do not help: kFire = 7 rejects 6 bars of any
        // diameter (1,17) and passes 8 (0,875).
        if (kFire != 0)
            etas.push_back({kFire / bars.nb, true});
        return etas;
    }
};

QString name(const CandidateOutcome &c)
{
    return QStringLiteral("%1x%2").arg(c.bars.nb).arg(c.bars.phi_mm);
}

// What rejects a bar set: its first failing rule, else its governing case.
QString reason(const CandidateOutcome &c)
{
    // Rules are named before cases, so 4x12 with a minimum diameter of 16 mm reads "bar_diameter"
    // although its case fails as well.
    if (const DetailingCheck *rule = firstFailure(c.rules))
        return QString::fromStdString(std::string(detailingRuleKey(rule->rule)));
    // Reads the index without a check, so it must be given only sets that fail a rule or were
    // evaluated for at least one case.
    QString text = QStringLiteral("case%1").arg(*c.governing.index);
    if (c.governing.fire)
        text += QStringLiteral(" fire");
    // A NaN from the evaluator has to arrive here as an empty η, as the "not a number" row
    // expects.
    if (!c.governing.eta)
        text += QStringLiteral(" no verdict");
    return text;
}

// The tolerance is absolute up to 1 and relative above it. An infinite expectation is compared
// directly, because ∞ − ∞ is NaN and would fail the test below even when both agree.
bool near(double value, double expected)
{
    if (std::isinf(expected))
        return value == expected;
    return std::fabs(value - expected) <= 1e-12 * std::max(1.0, std::fabs(expected));
}

} // namespace

// The table of search() runs the whole search against Model and compares everything the result
// holds. The tests after it take single points: figures of one row, bars on the centre, refused
// settings with their messages, the clear cover hint and an evaluator that breaks its contract.
// Those on settings alone call searchCandidates, which needs no evaluator.
class tst_reinforcement_search : public QObject {
    Q_OBJECT

private slots:
    // Columns come in three groups: the settings, the numbers of Model, and the expected result.
    // Each row must stream its values in this order. An empty answer switches search() to the
    // closest set; cover, lightest and rejected are then not looked at.
    void search_data()
    {
        QTest::addColumn<QList<double>>("diameters"); // empty: the start list
        QTest::addColumn<bool>("odd");
        QTest::addColumn<double>("clearCover"); // NaN: none
        QTest::addColumn<double>("phiMin");
        QTest::addColumn<double>("cMin");
        QTest::addColumn<double>("k");
        QTest::addColumn<double>("kFire");
        QTest::addColumn<double>("noVerdictBelow");
        QTest::addColumn<bool>("notANumber");
        // The answer "nb x phi" with its cover and governing η (NaN: no cases); "" when none passes.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<double>("cover");
        QTest::addColumn<double>("eta");
        QTest::addColumn<QString>("lightest");
        QTest::addColumn<QString>("rejected");
        // None passes: the closest set with what rejects it, its η, and the hint.
        QTest::addColumn<QString>("closest");
        QTest::addColumn<SearchHint>("hint");

        // Empty means that the default diameters of SearchSettings stay in place.
        const QList<double> start;
        // The largest η names the governing case. For 4x20, As = 12,6 cm² gives 1,51 in case 0 but
        // 7 / 4 = 1,75 in fire, so fire is named; for 8x16 it is 1,18 against 0,875, so case 0.
        // The lightest table holds passing sets only, ten at most: 4x28 is heavier than the answer
        // but missing, since four bars fail in fire.
        QTest::newRow("lightest passing set, rules and a fire case reject lighter ones")
            << start << false << kNone << 16.0 << 0.0 << 19.0 << 7.0 << 0.0 << false << "10x16" << 0.05
            << 0.9449824746081287 << "10x16 12x16 8x20 14x16 10x20 16x16 12x20 8x25 14x20 10x25"
            << "4x12 bar_diameter; 6x12 bar_diameter; 4x16 case0; 8x12 bar_diameter; 10x12 bar_diameter; "
               "6x16 case0; 4x20 case1 fire; 12x12 bar_diameter; 14x12 bar_diameter; 8x16 case0; "
               "16x12 bar_diameter; 6x20 case1 fire; 4x25 case1 fire"
            << "" << SearchHint::None;
        // 4 bars of 32 mm and 16 of 16 mm both have 32,17 cm², so the count decides. The diameters
        // are given in falling order, which must not matter.
        QTest::newRow("equal areas: fewer bars first")
            << QList<double>{32, 16} << false << kNone << 12.0 << 0.0 << 30.0 << 0.0 << 0.0 << false << "4x32" << 0.05
            << 0.9325484946790742 << "4x32 16x16 6x32 8x32"
            << "4x16 case0; 6x16 case0; 8x16 case0; 10x16 case0; 12x16 case0; 14x16 case0"
            << "" << SearchHint::None;
        // k = 29 needs more than 29 cm²: 14 bars have 28,1 cm² (η = 1,03), 15 have 30,2 cm²
        // (0,96).
        QTest::newRow("odd counts allowed")
            << QList<double>{16} << true << kNone << 12.0 << 0.0 << 29.0 << 0.0 << 0.0 << false << "15x16" << 0.05
            << 0.9615611145135344 << "15x16 16x16"
            << "4x16 case0; 5x16 case0; 6x16 case0; 7x16 case0; 8x16 case0; 9x16 case0; 10x16 case0; "
               "11x16 case0; 12x16 case0; 13x16 case0; 14x16 case0"
            << "" << SearchHint::None;
        // The same k without odd counts has to go from 14 bars straight to 16.
        QTest::newRow("even counts only") << QList<double>{16} << false << kNone << 12.0 << 0.0 << 29.0 << 0.0 << 0.0
                                          << false << "16x16" << 0.05 << 0.9014635448564384 << "16x16"
                                          << "4x16 case0; 6x16 case0; 8x16 case0; 10x16 case0; 12x16 case0; 14x16 case0"
                                          << "" << SearchHint::None;
        // The cover to the centre becomes 0,04 + 0,032 / 2 = 0,056 m, which brings the bars in to
        // rs = 0,194 m. So η is 20 / 32,17 · 0,2 / 0,194 = 0,641 instead of 0,622 at 0,05 m.
        QTest::newRow("a clear cover moves the bars")
            << QList<double>{32} << false << 0.04 << 12.0 << 35.0 << 20.0 << 0.0 << 0.0 << false << "4x32" << 0.056
            << 0.6409268004667177 << "4x32 6x32 8x32"
            << ""
            << "" << SearchHint::None;
        // Every set below 21 cm², in order of area; at equal k the rows with and without NaN share
        // these lists.
        const QString noVerdictRejects =
            "4x12 case0 no verdict; 6x12 case0 no verdict; 4x16 case0 no verdict; 8x12 case0 no verdict; "
            "10x12 case0 no verdict; 6x16 case0 no verdict; 4x20 case0 no verdict; 12x12 case0 no verdict; "
            "14x12 case0 no verdict; 8x16 case0 no verdict; 16x12 case0 no verdict; 6x20 case0 no verdict; "
            "4x25 case0 no verdict; 10x16 case0 no verdict";
        const QString noVerdictLightest = "12x16 4x28 8x20 14x16 6x25 10x20 4x32 16x16 6x28 12x20";
        // 10x16 would carry the case at 19 / 20,1 = 0,945 if it had a verdict. A missing verdict
        // must reject a set, not count as passed.
        QTest::newRow("a case without a verdict rejects")
            << start << false << kNone << 12.0 << 0.0 << 19.0 << 0.0 << 21.0 << false << "12x16" << 0.05
            << 0.787485395506774 << noVerdictLightest << noVerdictRejects << "" << SearchHint::None;
        // Comparisons with NaN are false, so a plain test for η > 1 would let these sets through.
        // The result must match the row above in full.
        QTest::newRow("an eta that is not a number is no verdict")
            << start << false << kNone << 12.0 << 0.0 << 19.0 << 0.0 << 21.0 << true << "12x16" << 0.05
            << 0.787485395506774 << noVerdictLightest << noVerdictRejects << "" << SearchHint::None;
        // Without cases only the rules decide: 4x12 has 4,52 cm², above As,min = 3,927 cm². There
        // is no governing case, so the η expected is NaN.
        QTest::newRow("no cases: the lightest set within the rules")
            << start << false << kNone << 12.0 << 0.0 << 0.0 << 0.0 << 0.0 << false << "4x12" << 0.05 << kNone
            << "4x12 6x12 4x16 8x12 10x12 6x16 4x20 12x12 14x12 8x16"
            << ""
            << "" << SearchHint::None;
        // Each 32 mm set carries the case but its clear cover is 34 mm < 35 mm.
        QTest::newRow("none passes the clear cover: the settings")
            << QList<double>{32} << false << kNone << 12.0 << 35.0 << 20.0 << 0.0 << 0.0 << false << "" << 0.0
            << 0.15542474911317902 << ""
            << ""
            << "16x32 as_max" << SearchHint::DetailingSettings;
        // Only 8 to 16 bars of 40 mm carry the case, each above As,max.
        QTest::newRow("none carries the case within As,max: a larger section")
            << QList<double>{40} << false << kNone << 12.0 << 0.0 << 80.0 << 0.0 << 0.0 << false << "" << 0.0
            << 0.39788735772973843 << ""
            << ""
            << "16x40 as_max" << SearchHint::LargerSection;
        // The largest area, 16 bars of 40 mm with 201 cm², still gives 1000 / 201 = 4,97. No set
        // carries the case even with the rules left aside, so looser detailing settings cannot
        // help.
        QTest::newRow("none carries the cases: a larger section or a higher class")
            << start << false << kNone << 12.0 << 0.0 << 1000.0 << 0.5 << 0.0 << false << "" << 0.0 << 4.97359197162173
            << ""
            << ""
            << "16x40 as_max" << SearchHint::LargerSectionOrConcreteClass;
        // Sets from 21 cm² buckle (η infinite), lighter ones have no verdict: the lightest buckling
        // set comes closest.
        QTest::newRow("none passes: buckling comes before no verdict")
            << start << false << kNone << 12.0 << 0.0 << kInfinity << 0.0 << 21.0 << false << "" << 0.0 << kInfinity
            << ""
            << ""
            << "12x16 case0" << SearchHint::LargerSectionOrConcreteClass;
    }

    // Runs one row through settings, model and search. The hint is compared first, for both
    // outcomes; then the row splits into no answer, which checks the closest set and returns, and
    // an answer, which checks the set, its cover and η, and both lists.
    void search()
    {
        QFETCH(QList<double>, diameters);
        QFETCH(bool, odd);
        QFETCH(double, clearCover);
        QFETCH(double, phiMin);
        QFETCH(double, cMin);
        QFETCH(double, k);
        QFETCH(double, kFire);
        QFETCH(double, noVerdictBelow);
        QFETCH(bool, notANumber);
        QFETCH(QString, answer);
        QFETCH(double, cover);
        QFETCH(double, eta);
        QFETCH(QString, lightest);
        QFETCH(QString, rejected);
        QFETCH(QString, closest);
        QFETCH(SearchHint, hint);

        SearchSettings settings;
        // assign replaces the default list, so an empty column has to skip it.
        if (!diameters.isEmpty())
            settings.diameters_mm.assign(diameters.begin(), diameters.end());
        settings.oddBars = odd;
        if (!std::isnan(clearCover))
            settings.clearCover_m = clearCover;
        settings.detailing.phiMin_mm = phiMin;
        settings.detailing.cMin_mm = cMin;
        const Model model{k, kFire, noVerdictBelow, notANumber};

        // The case count comes from the same model that evaluates, which keeps the two in step.
        const SearchResult result = searchReinforcement(section(model.caseCount()), settings, model);

        QCOMPARE(result.hint, hint);
        if (answer.isEmpty()) {
            QVERIFY(!result.answer);
            QVERIFY(result.lightest.empty());
            // Without an answer every candidate counts as lighter.
            QCOMPARE(result.lighterCount, result.candidates.size());
            QVERIFY(result.closest);
            const CandidateOutcome &c = result.candidates[*result.closest];
            // The closest set is the one with the smallest η, whatever rules it breaks. That is
            // why rows expect "as_max" beside its name.
            QCOMPARE(name(c) + " " + reason(c), closest);
            // On failure the message gives η with 17 significant digits, enough to identify the
            // double exactly.
            QVERIFY2(near(*c.governing.eta, eta), qPrintable(QString::number(*c.governing.eta, 'g', 17)));
            return;
        }
        QVERIFY(result.answer);
        QVERIFY(!result.closest);
        const CandidateOutcome &best = result.candidates[*result.answer];
        QCOMPARE(name(best), answer);
        // The cover here runs to the bar centre, not to the bar surface.
        QVERIFY(near(best.bars.a_m, cover));
        if (std::isnan(eta))
            QVERIFY(!best.governing.index);
        else
            QVERIFY2(near(*best.governing.eta, eta), qPrintable(QString::number(*best.governing.eta, 'g', 17)));

        QStringList rows;
        // lightest holds indices into candidates, not copies of the sets.
        for (std::size_t i : result.lightest)
            rows << name(result.candidates[i]);
        QCOMPARE(rows.join(' '), lightest);
        QStringList reasons;
        // Candidates are sorted by area, so the lighter ones are the first lighterCount entries.
        // Their joined text checks order and reasons at once.
        for (std::size_t i = 0; i < result.lighterCount; ++i)
            reasons << name(result.candidates[i]) + " " + reason(result.candidates[i]);
        QCOMPARE(reasons.join("; "), rejected);
    }

    // 8 bars of 20 mm in 0,5 m: As = 25,1327 cm², ρ = 0,0128.
    void areaAndRatioOfARow()
    {
        SearchSettings settings;
        settings.diameters_mm = {20};
        // One count and one diameter leave a single candidate.
        settings.barsFrom = settings.barsTo = 8;
        const SearchResult result = searchReinforcement(section(1), settings, Model{10});
        QCOMPARE(result.candidates.size(), std::size_t{1});
        QVERIFY(near(result.candidates[0].As_cm2, 25.132741228718345));
        QVERIFY(near(result.candidates[0].rho, 0.0128));
        // η = k / As = 10 / 25,13, because the cover of 0,05 m makes the factor for the bar radius
        // 1.
        QVERIFY(near(*result.candidates[0].governing.eta, 0.3978873577297384));
    }

    // A clear cover of 0,23 m leaves 20 mm bars 10 mm from the centre and puts the centres
    // of 40 mm bars on it: those are rejected by the spacing rule without being evaluated.
    void barsOnTheCentreAreNotEvaluated()
    {
        SearchSettings settings;
        settings.diameters_mm = {20, 40};
        settings.clearCover_m = 0.23;
        std::size_t calls = 0;
        const SearchResult result = searchReinforcement(section(1), settings, [&](const BarSet &bars) {
            ++calls;
            return Model{1}(bars);
        });
        // Only the 20 mm sets are evaluated, one call for each even count from 4 to 16.
        QCOMPARE(calls, std::size_t{7});
        // The 20 mm sets fail as well, though 16 of them would carry the case at η = 0,40: on a
        // radius of 10 mm even 4 bars have centres only 14 mm apart, less than their diameter.
        QVERIFY(!result.answer);
        for (const CandidateOutcome &c : result.candidates)
            if (c.bars.phi_mm == 40) {
                // The rules are indexed by enumerator, so the array has to follow the order of
                // DetailingRule.
                QVERIFY(!c.rules[static_cast<std::size_t>(DetailingRule::BarSpacing)].holds);
                // A set that was not evaluated must not look as if it carried its cases, and it
                // has no governing case to show.
                QVERIFY(!c.casesHold);
                QVERIFY(!c.governing.index);
            }
    }

    // Each row breaks one setting and keeps the rest valid, so the setting named by the error can
    // have only one cause.
    void refusedSettings_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("odd");
        QTest::addColumn<QList<double>>("diameters");
        QTest::addColumn<double>("clearCover");
        QTest::addColumn<SearchSetting>("setting");

        const QList<double> start{12, 16};
        QTest::newRow("three bars") << 3 << 16 << false << start << kNone << SearchSetting::BarCounts;
        QTest::newRow("seventeen bars") << 4 << 17 << false << start << kNone << SearchSetting::BarCounts;
        QTest::newRow("a reversed range") << 10 << 8 << false << start << kNone << SearchSetting::BarCounts;
        // 5 to 5 lies within the bounds but holds no even count. The search must refuse it, not
        // return an empty result.
        QTest::newRow("one odd count, odd not allowed")
            << 5 << 5 << false << start << kNone << SearchSetting::BarCounts;
        QTest::newRow("no diameters") << 4 << 16 << false << QList<double>{} << kNone << SearchSetting::Diameters;
        QList<double> many;
        // 12 to 32 mm are distinct and each within 6 to 50 mm, so only their number is at fault.
        for (int i = 0; i < 21; ++i)
            many << 12 + i;
        QTest::newRow("21 diameters") << 4 << 16 << false << many << kNone << SearchSetting::Diameters;
        QTest::newRow("a diameter below 6 mm")
            << 4 << 16 << false << QList<double>{5.9, 12} << kNone << SearchSetting::Diameters;
        QTest::newRow("a diameter above 50 mm")
            << 4 << 16 << false << QList<double>{12, 50.1} << kNone << SearchSetting::Diameters;
        // NaN is neither below 6 nor above 50, so a check for being outside the range would miss
        // it.
        QTest::newRow("a diameter that is not a number")
            << 4 << 16 << false << QList<double>{12, kNone} << kNone << SearchSetting::Diameters;
        QTest::newRow("a negative clear cover") << 4 << 16 << false << start << -0.01 << SearchSetting::ClearCover;
        // The radius itself is refused, so the upper limit is exclusive.
        QTest::newRow("a clear cover of the radius") << 4 << 16 << false << start << 0.25 << SearchSetting::ClearCover;
    }

    void refusedSettings()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, odd);
        QFETCH(QList<double>, diameters);
        QFETCH(double, clearCover);
        QFETCH(SearchSetting, setting);

        SearchSettings settings;
        settings.barsFrom = from;
        settings.barsTo = to;
        settings.oddBars = odd;
        // Assigned without a check for empty, unlike in search(): here the empty list is itself a
        // case to refuse.
        settings.diameters_mm.assign(diameters.begin(), diameters.end());
        if (!std::isnan(clearCover))
            settings.clearCover_m = clearCover;
        std::size_t calls = 0;
        try {
            searchReinforcement(section(1), settings, [&](const BarSet &bars) {
                ++calls;
                return Model{1}(bars);
            });
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test too.
            QFAIL("the settings were accepted");
        } catch (const SearchSettingsError &error) {
            QCOMPARE(error.setting, setting);
        }
        // Settings are judged before the first bar set is evaluated, so a refusal costs no
        // computation.
        QCOMPARE(calls, std::size_t{0});
    }

    // The limits themselves are accepted: 6 and 50 mm, 20 diameters, odd counts 5 to 5.
    void settingsAtTheirBounds()
    {
        SearchSettings settings;
        settings.diameters_mm.clear();
        // Gives 6, 8, … 42 mm; with the 50 mm below that makes 20 distinct diameters.
        for (int i = 0; i < 19; ++i)
            settings.diameters_mm.push_back(6 + 2 * i);
        settings.diameters_mm.push_back(50);
        settings.barsFrom = settings.barsTo = 5;
        settings.oddBars = true;
        // One count for each of 20 diameters, so 20 candidates also prove that none was dropped.
        QCOMPARE(searchCandidates(settings, 0.5, 0.05).size(), std::size_t{20});
    }

    void aDiameterListedTwiceIsTriedOnce()
    {
        SearchSettings settings;
        settings.diameters_mm = {16, 12, 16};
        // Two distinct diameters times the seven even counts from 4 to 16, which are the default
        // range.
        QCOMPARE(searchCandidates(settings, 0.5, 0.05).size(), std::size_t{2 * 7});
    }

    // A list is judged by its distinct diameters: 21 entries of two diameters are two.
    void aListOfTwentyOneEntriesWithRepeatsIsTwoDiameters()
    {
        SearchSettings settings;
        settings.diameters_mm.assign(20, 12);
        settings.diameters_mm.push_back(16);
        QCOMPARE(searchCandidates(settings, 0.5, 0.05).size(), std::size_t{2 * 7});
        settings.diameters_mm.clear();
        // Now 21 different diameters, 6 to 46 mm, all within the limits, so only the count can be
        // refused.
        for (int i = 0; i < 21; ++i)
            settings.diameters_mm.push_back(6 + 2 * (i % 21));
        try {
            searchCandidates(settings, 0.5, 0.05);
            QFAIL("21 distinct diameters were accepted");
        } catch (const SearchSettingsError &e) {
            // The number quoted is that of the distinct diameters.
            QCOMPARE(QString::fromStdString(e.said(inEnglish)), "the list holds 21 bar diameters, not 1 to 20");
        }
    }

    // The messages quote the settings as typed: numbers as the fields write them, with the
    // decimal comma, and one bar count as itself.
    void refusalMessages_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<double>>("diameters");
        QTest::addColumn<double>("clearCover");
        QTest::addColumn<QString>("message");
        const QList<double> start{12, 16};
        QTest::newRow("a clear cover beyond the radius")
            << 4 << 16 << start << 0.3 << "clear cover 0,3 m is not between 0 and the radius 0,25 m";
        // The number must switch to the exponent form; written out it would take 309 digits.
        QTest::newRow("the largest clear cover")
            << 4 << 16 << start << 1e308 << "clear cover 1E308 m is not between 0 and the radius 0,25 m";
        QTest::newRow("a thin bar") << 4 << 16 << QList<double>{5, 12} << kNone
                                    << "bar diameter 5 mm is not within 6-50 mm";
        // A range of one count is written once, as "-4" and not as "-4--4".
        QTest::newRow("one negative count")
            << -4 << -4 << start << kNone << "bar counts -4 are not a range within 4-16";
        QTest::newRow("a range beyond the bounds")
            << 3 << 20 << start << kNone << "bar counts 3-20 are not a range within 4-16";
        // This range is within 4-16, so it needs a message of its own instead of the one about the
        // bounds.
        QTest::newRow("one odd count") << 5 << 5 << start << kNone
                                       << "bar counts 5 hold no even count and odd counts are not allowed";
    }

    void refusalMessages()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<double>, diameters);
        QFETCH(double, clearCover);
        QFETCH(QString, message);
        SearchSettings settings;
        settings.barsFrom = from;
        settings.barsTo = to;
        settings.diameters_mm.assign(diameters.begin(), diameters.end());
        if (!std::isnan(clearCover))
            settings.clearCover_m = clearCover;
        try {
            // The diameter 0,5 m passed here is where the radius 0,25 m in the messages comes
            // from.
            searchCandidates(settings, 0.5, 0.05);
            QFAIL("the settings were accepted");
        } catch (const SearchSettingsError &e) {
            QCOMPARE(QString::fromStdString(e.said(inEnglish)), message);
        }
    }

    // A clear cover of 0,24 m in 0,5 m leaves each bar circle a radius of at most 4 mm,
    // 0,25 − 0,24 − φ/2: no set has room between its bars, where with cmin = 0 (a = φ/2)
    // 4 bars of 12 mm have 2 · 244 · sin(π/4) − 12 = 333 mm. The cover is the cause.
    // With cmin = 245 mm no smaller cover is allowed either, and the hint is the one of the
    // cases: η = 0,2 / (As rs) is 50 / As ≥ 2,76 for 12 mm (rs = 4 mm, As ≤ 18,1 cm²) and
    // 100 / As ≥ 3,1 for 16 mm; thicker bars lie on the centre.
    void clearCoverLeavingNoRoom_data()
    {
        QTest::addColumn<double>("clearCover");
        QTest::addColumn<double>("cMin");
        QTest::addColumn<SearchHint>("hint");
        QTest::newRow("0,24 m: the cover") << 0.24 << 0.0 << SearchHint::SmallerClearCover;
        // Here 4 bars of 12 mm sit on a radius of 250 − 230 − 6 = 14 mm, with 2 · 14 · sin(π/4) −
        // 12 = 7,8 mm between them. Bars of 40 mm lie on the centre and are not evaluated, which
        // must not change the hint.
        QTest::newRow("0,23 m, bars on the centre: the cover") << 0.23 << 0.0 << SearchHint::SmallerClearCover;
        QTest::newRow("0,24 m, cmin 245 mm: not the cover")
            << 0.24 << 245.0 << SearchHint::LargerSectionOrConcreteClass;
    }

    void clearCoverLeavingNoRoom()
    {
        QFETCH(double, clearCover);
        QFETCH(double, cMin);
        QFETCH(SearchHint, hint);
        SearchSettings settings;
        settings.clearCover_m = clearCover;
        settings.detailing.cMin_mm = cMin;
        const SearchResult result = searchReinforcement(section(1), settings, Model{1});
        QVERIFY(!result.answer);
        QCOMPARE(result.hint, hint);
        // Checks the wording of this one hint in every row, whatever hint the row expects.
        QCOMPARE(QString::fromStdString(searchHintText(SearchHint::SmallerClearCover, inEnglish)),
                 "The clear cover leaves the bars no room: a smaller clear cover.");
    }

    // The section announces two cases and Model{1} gives one η. This is an error of the calling
    // code, not of the user's settings, so it is a std::logic_error and not a refused setting.
    void evaluatorGivingAnotherCaseCount()
    {
        QVERIFY_THROWS_EXCEPTION(std::logic_error, searchReinforcement(section(2), {}, Model{1}));
    }
};

QTEST_GUILESS_MAIN(tst_reinforcement_search)
#include "tst_reinforcement_search.moc"
