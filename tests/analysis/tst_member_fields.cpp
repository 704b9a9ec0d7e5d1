// The member data as typed: each field's texts read into the member, the ones it cannot
// take named, and the member's texts reading back as the same member.

#include "analysis/member/member_fields.h"

#include <QtTest>

using namespace zw;

namespace {

// Changes one field only and leaves the others at their start texts, which read without a problem,
// so a problem in the reading can come only from the field under test.
MemberTexts with(MemberField field, const char *text)
{
    MemberTexts texts = startMemberTexts();
    // The enumerator serves as the index, so MemberTexts has to keep its texts in the order of
    // MemberField.
    texts[static_cast<std::size_t>(field)] = text;
    return texts;
}

} // namespace

// QtTest calls each _data function first and then the test of the same name once per row. The rows
// hold the typed text and the expected outcome; the tests run it through readMember. The last test
// goes the other way, from a member through memberTexts and back.
class tst_member_fields : public QObject {
    Q_OBJECT

private slots:
    // The rows below build on these values: a refused text leaves its field as it starts here, so
    // length falls back to 0 and the fire level to 0,7.
    void startTextsAreNoMemberAndTheRecommendedFireLevel()
    {
        const MemberReading reading = readMember(startMemberTexts());
        QVERIFY(reading.problems.empty());
        QCOMPARE(reading.member.l0, 0.0);
        QCOMPARE(reading.member.phiEf, 0.0);
        QVERIFY(reading.member.braced);
        QCOMPARE(reading.member.method, SecondOrderMethod::NominalCurvature);
        QCOMPARE(reading.member.etaFi, 0.7);
    }

    // The value is checked for refused texts too: there it is the start value the member must
    // keep, such as 0 for the length "100,01".
    void fieldText_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("problem");  // -1 none, else MemberProblemKind
        QTest::addColumn<double>("value"); // the member's value of the field when taken

        // The enums travel through the table as int, so they need no metatype; the test casts the
        // field back.
        const auto row = [](const char *name, MemberField f, const char *text, int problem, double value) {
            QTest::newRow(name) << int(f) << QString(text) << problem << value;
        };
        const int none = -1, notValid = int(MemberProblemKind::notValid),
                  outside = int(MemberProblemKind::outsideRange);
        row("l0 blank", MemberField::length, "  ", none, 0);
        row("l0 decimal comma", MemberField::length, "6,5", none, 6.5);
        // The comma is the only decimal sign accepted. A point makes the text invalid instead of
        // being read as 6 or 65.
        row("l0 point", MemberField::length, "6.5", notValid, 0);
        row("l0 negative", MemberField::length, "-1", outside, 0);
        // The top of the range belongs to it: 100 is taken, 100,01 is refused.
        row("l0 top", MemberField::length, "100", none, 100);
        row("l0 above", MemberField::length, "100,01", outside, 0);
        row("phi blank takes 0", MemberField::creepRatio, "", none, 0);
        row("phi 2,5", MemberField::creepRatio, "2,5", none, 2.5);
        row("phi above", MemberField::creepRatio, "5,1", outside, 0);
        row("eta_fi 0,6", MemberField::fireLoadLevel, "0,6", none, 0.6);
        row("eta_fi above 1", MemberField::fireLoadLevel, "1,2", outside, 0.7);
        row("eta_fi text", MemberField::fireLoadLevel, "abc", notValid, 0.7);
        // For the two choices the value is a code: braced is 1 or 0, and the method is 1 for
        // NominalStiffness and 0 otherwise. Braced starts at 1, so a 0 here proves that the text
        // was read.
        row("braced 0", MemberField::braced, "0", none, 0);
        row("braced yes", MemberField::braced, "yes", notValid, 1);
        row("method stiffness", MemberField::method, "stiffness", none, 1);
        row("method other", MemberField::method, "exact", notValid, 0);
    }

    void fieldText()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(int, problem);
        QFETCH(double, value);
        const MemberField f = static_cast<MemberField>(field);
        // The temporary string behind c_str() lives until the end of this statement, so the
        // pointer is valid during both calls.
        const MemberReading reading = readMember(with(f, text.toStdString().c_str()));
        if (problem < 0) {
            QVERIFY(reading.problems.empty());
        } else {
            // A failed QCOMPARE leaves the function, so this check also keeps the lines below from
            // indexing an empty list.
            QCOMPARE(reading.problems.size(), std::size_t(1));
            QCOMPARE(reading.problems[0].field, f);
            QCOMPARE(int(reading.problems[0].kind), problem);
            // The problem must quote the text exactly as typed, since the user has to recognise
            // it.
            QCOMPARE(QString::fromStdString(reading.problems[0].text), text);
        }
        const ColumnMember &m = reading.member;
        // Any field without a branch of its own falls through to etaFi, so a row for a further
        // field needs a branch here, or it is compared with the fire level.
        const double got = f == MemberField::length       ? m.l0
                           : f == MemberField::creepRatio ? m.phiEf
                           : f == MemberField::braced     ? double(m.braced)
                           : f == MemberField::method     ? double(m.method == SecondOrderMethod::NominalStiffness)
                                                          : m.etaFi;
        // QCOMPARE allows doubles a small relative difference, which leaves none at an expected 0.
        QCOMPARE(got, value);
    }

    // The section's factors: αcc 0,8 … 1,0 (3.1.6(1)), γc,fi 1,0 … 2,0 (empty: γc), the bored pile.
    void factorText_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("problem");  // -1 none, else MemberProblemKind
        QTest::addColumn<double>("value"); // the factor taken; −1 for no γc,fi (γc)

        const auto row = [](const char *name, MemberField f, const char *text, int problem, double value) {
            QTest::newRow(name) << int(f) << QString(text) << problem << value;
        };
        const int none = -1, notValid = int(MemberProblemKind::notValid),
                  outside = int(MemberProblemKind::outsideRange);
        // Blank and refused texts both end at 0,9; only the problem tells them apart.
        row("αcc blank: 0,9", MemberField::alphaCc, "", none, 0.9);
        row("αcc 1", MemberField::alphaCc, "1", none, 1);
        // Both limits are inclusive: 0,8 and 1 are taken, 0,79 and 1,01 refused.
        row("αcc 0,8", MemberField::alphaCc, "0,8", none, 0.8);
        row("αcc 0,79", MemberField::alphaCc, "0,79", outside, 0.9);
        row("αcc 1,01", MemberField::alphaCc, "1,01", outside, 0.9);
        row("αcc text", MemberField::alphaCc, "jeden", notValid, 0.9);
        // A lone space counts as blank. The −1 cannot be mistaken for a typed factor, because
        // accepted ones start at 1.
        row("γc,fi blank: γc", MemberField::fireGammaC, " ", none, -1);
        row("γc,fi 1", MemberField::fireGammaC, "1", none, 1);
        row("γc,fi 2", MemberField::fireGammaC, "2", none, 2);
        row("γc,fi 0,9", MemberField::fireGammaC, "0,9", outside, -1);
        row("γc,fi 2,1", MemberField::fireGammaC, "2,1", outside, -1);
        row("pile 1", MemberField::boredPile, "1", none, 1);
        row("pile 0", MemberField::boredPile, "0", none, 0);
        row("pile yes", MemberField::boredPile, "tak", notValid, 0);
    }

    void factorText()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(int, problem);
        QFETCH(double, value);
        const MemberField f = static_cast<MemberField>(field);
        const MemberReading reading = readMember(with(f, text.toStdString().c_str()));
        // Covers both outcomes in one line and must come before problems[0] is read.
        QCOMPARE(reading.problems.size(), std::size_t(problem < 0 ? 0 : 1));
        if (problem >= 0)
            QCOMPARE(int(reading.problems[0].kind), problem);
        const SectionFactors &factors = reading.factors;
        // An empty γc,fi becomes the −1 of the rows, and the pile tick becomes 0 or 1.
        const double got = f == MemberField::alphaCc      ? static_cast<double>(factors.alphaCc)
                           : f == MemberField::fireGammaC ? factors.gammaCFire.value_or(-1)
                                                          : double(factors.boredPile);
        QCOMPARE(got, value);
        // The rest of the member keeps its start.
        QCOMPARE(reading.member.l0, 0.0);
        QVERIFY(reading.member.braced);
    }

    // The causes of creep: RH 20 … 100 % (empty: φef as typed), t0, the cement class, the
    // drying share 0 … 1, the ratio 0 … 1 (empty: 1), the 5.8.4(4) tick.
    void creepText_data()
    {
        // There is no value column: the rows check only acceptance, and creepText checks the
        // values by a round trip.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("problem"); // -1 none, else MemberProblemKind
        const auto row = [](const char *name, MemberField f, const char *text, int problem) {
            QTest::newRow(name) << int(f) << QString(text) << problem;
        };
        const int none = -1, notValid = int(MemberProblemKind::notValid),
                  outside = int(MemberProblemKind::outsideRange);
        row("RH 70", MemberField::relativeHumidity, "70", none);
        row("RH 101", MemberField::relativeHumidity, "101", outside);
        row("t0 0,5", MemberField::loadingAge, "0,5", outside);
        // The class is case-sensitive: "R" is taken and "r" is not valid.
        row("cement R", MemberField::cement, "R", none);
        row("cement r", MemberField::cement, "r", notValid);
        row("drying 0", MemberField::dryingShare, "0", none);
        row("drying 1,5", MemberField::dryingShare, "1,5", outside);
        row("ratio 0,6", MemberField::creepMomentRatio, "0,6", none);
        row("zero 1", MemberField::creepZero, "1", none);
    }

    void creepText()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(int, problem);
        const MemberReading reading = readMember(with(static_cast<MemberField>(field), text.toStdString().c_str()));
        QCOMPARE(reading.problems.size(), std::size_t(problem < 0 ? 0 : 1));
        if (problem >= 0)
            QCOMPARE(int(reading.problems[0].kind), problem);
        // Every value read back through its texts.
        ColumnMember member;
        // In the order RH, t0, cement class, drying share, moment ratio, tick. The drying share of
        // 0 has to come back as a value, not as a blank.
        member.creep = {70, 14, CementClass::R, 0, 0.6, true};
        QVERIFY(readMember(memberTexts(member)).member.creep == member.creep);
        // A blank humidity has to stay unset, because that is what keeps φef as typed in force.
        QVERIFY(!readMember(startMemberTexts()).member.creep.RH_percent);
    }

    void memberTextsReadBack()
    {
        // Each value differs from its start, so a field lost on the way out or back would show up
        // as its start value.
        const ColumnMember member{
            .l0 = 6, .phiEf = 1.25, .braced = false, .method = SecondOrderMethod::NominalStiffness, .etaFi = 0.55};
        const MemberReading reading = readMember(memberTexts(member));
        QVERIFY(reading.problems.empty());
        QCOMPARE(reading.member.l0, 6.0);
        QCOMPARE(reading.member.phiEf, 1.25);
        QVERIFY(!reading.member.braced);
        QCOMPARE(reading.member.method, SecondOrderMethod::NominalStiffness);
        QCOMPARE(reading.member.etaFi, 0.55);
        // Ties the two sets of defaults together: changing a default in ColumnMember without its
        // start text, or the reverse, fails here.
        QCOMPARE(memberTexts(ColumnMember{}), startMemberTexts());
        // Again away from the starts, which are 0,9, no γc,fi and no pile.
        const SectionFactors factors{1.0L, 1.2, true};
        QVERIFY(readMember(memberTexts(member, {}, factors)).factors == factors);
    }
};

QTEST_APPLESS_MAIN(tst_member_fields)
#include "tst_member_fields.moc"
