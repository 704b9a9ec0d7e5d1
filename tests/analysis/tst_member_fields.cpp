// The member data as typed: each field's texts read into the member, the ones it cannot
// take named, and the member's texts reading back as the same member.

#include "analysis/member/member_fields.h"

#include <QtTest>

using namespace zw;

namespace {

MemberTexts with(MemberField field, const char *text)
{
    MemberTexts texts = startMemberTexts();
    texts[static_cast<std::size_t>(field)] = text;
    return texts;
}

} // namespace

class tst_member_fields : public QObject {
    Q_OBJECT

private slots:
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

    void fieldText_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("problem");  // -1 none, else MemberProblemKind
        QTest::addColumn<double>("value"); // the member's value of the field when taken

        const auto row = [](const char *name, MemberField f, const char *text, int problem, double value) {
            QTest::newRow(name) << int(f) << QString(text) << problem << value;
        };
        const int none = -1, notValid = int(MemberProblemKind::notValid),
                  outside = int(MemberProblemKind::outsideRange);
        row("l0 blank", MemberField::length, "  ", none, 0);
        row("l0 decimal comma", MemberField::length, "6,5", none, 6.5);
        row("l0 point", MemberField::length, "6.5", notValid, 0);
        row("l0 negative", MemberField::length, "-1", outside, 0);
        row("l0 top", MemberField::length, "100", none, 100);
        row("l0 above", MemberField::length, "100,01", outside, 0);
        row("phi blank takes 0", MemberField::creepRatio, "", none, 0);
        row("phi 2,5", MemberField::creepRatio, "2,5", none, 2.5);
        row("phi above", MemberField::creepRatio, "5,1", outside, 0);
        row("eta_fi 0,6", MemberField::fireLoadLevel, "0,6", none, 0.6);
        row("eta_fi above 1", MemberField::fireLoadLevel, "1,2", outside, 0.7);
        row("eta_fi text", MemberField::fireLoadLevel, "abc", notValid, 0.7);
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
        const MemberReading reading = readMember(with(f, text.toStdString().c_str()));
        if (problem < 0) {
            QVERIFY(reading.problems.empty());
        } else {
            QCOMPARE(reading.problems.size(), std::size_t(1));
            QCOMPARE(reading.problems[0].field, f);
            QCOMPARE(int(reading.problems[0].kind), problem);
            QCOMPARE(QString::fromStdString(reading.problems[0].text), text);
        }
        const ColumnMember &m = reading.member;
        const double got = f == MemberField::length       ? m.l0
                           : f == MemberField::creepRatio ? m.phiEf
                           : f == MemberField::braced     ? double(m.braced)
                           : f == MemberField::method     ? double(m.method == SecondOrderMethod::NominalStiffness)
                                                          : m.etaFi;
        QCOMPARE(got, value);
    }

    void memberTextsReadBack()
    {
        const ColumnMember member{
            .l0 = 6, .phiEf = 1.25, .braced = false, .method = SecondOrderMethod::NominalStiffness, .etaFi = 0.55};
        const MemberReading reading = readMember(memberTexts(member));
        QVERIFY(reading.problems.empty());
        QCOMPARE(reading.member.l0, 6.0);
        QCOMPARE(reading.member.phiEf, 1.25);
        QVERIFY(!reading.member.braced);
        QCOMPARE(reading.member.method, SecondOrderMethod::NominalStiffness);
        QCOMPARE(reading.member.etaFi, 0.55);
        QCOMPARE(memberTexts(ColumnMember{}), startMemberTexts());
    }
};

QTEST_APPLESS_MAIN(tst_member_fields)
#include "tst_member_fields.moc"
