// The review of the calculation inputs: which fields the curves were not computed from as
// given (a default, a dropped minus, a kept bar count, a corrected cover) and which lie
// outside their plausible range, at every bound just inside and just outside.

#include "analysis/inputs/input_review.h"

#include <QTest>

#include <array>

using namespace zw;

namespace {

// Indexed by an issue's kind in described(), so the order here has to follow the enumerators'
// order; a name out of place would make rows expecting that kind fail.
constexpr std::array<const char *, 6> kKindNames{"notANumber",      "empty",          "minusDropped",
                                                 "barCountClamped", "coverCorrected", "outsideRange"};

// The start texts with "name=text|name=text" given instead.
GivenTexts givenWith(const QString &changes)
{
    // Every field begins with its start text, so a row names only what it changes and any issue
    // comes from that change.
    GivenTexts texts;
    for (const FieldRow &row : kMainWindowFields)
        texts[static_cast<std::size_t>(row.id)] = row.startText;
    // Skipping empty parts lets "" stand for no change at all. A part such as "fck=" is not empty
    // and stays, which is how a row gives an empty field.
    for (const QString &change : changes.split(u'|', Qt::SkipEmptyParts)) {
        const QString name = change.section(u'=', 0, 0);
        const auto row = std::find_if(kMainWindowFields.begin(), kMainWindowFields.end(),
                                      [&](const FieldRow &r) { return QString::fromUtf8(r.name) == name; });
        // A misspelt name stops the run here; otherwise the row would quietly review unchanged
        // start texts.
        if (row == kMainWindowFields.end())
            qFatal("no field %s", qPrintable(name));
        // Everything after the first = is taken untrimmed, so "gamma_C=  " gives two blanks and
        // "fck=" an empty text.
        texts[static_cast<std::size_t>(row->id)] = change.section(u'=', 1).toStdString();
    }
    return texts;
}

// "name kind 'typed' used", one an issue.
QStringList described(const std::vector<InputIssue> &issues)
{
    // The lines keep the order of the issues, so comparing the lists checks the order of the
    // review's steps too.
    QStringList lines;
    for (const InputIssue &issue : issues)
        lines << QStringLiteral("%1 %2 '%3' %4")
                     .arg(QString::fromUtf8(fieldRow(issue.field).name),
                          QString::fromLatin1(kKindNames[static_cast<std::size_t>(issue.kind)]),
                          QString::fromStdString(issue.typed), QString::fromStdString(issue.used));
    return lines;
}

} // namespace

// Two data-driven tests share givenWith(): review() compares the issues themselves, lines() the
// sentences made from them. Qt Test runs each _data slot first and then the test once per row.
class tst_InputReview : public QObject {
    Q_OBJECT

private slots:
    void review_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QStringList>("issues");

        QTest::newRow("the start texts") << "" << QStringList{};
        // Numbers are written with a decimal comma, so 0.8 with a point cannot be read and the
        // start text 0,5 is used.
        QTest::newRow("not a number") << "diameter=0.8" << QStringList{"diameter notANumber '0.8' 0,5"};
        QTest::newRow("empty") << "fck=" << QStringList{"fck empty '' 50"};
        QTest::newRow("blanks") << "gamma_C=  " << QStringList{"gamma_C empty '  ' 1,4"};
        // Both leading minuses go in one step and give one issue.
        QTest::newRow("minus dropped") << "fyd=--435" << QStringList{"fyd minusDropped '--435' 435"};
        // The steps chain: what the first issue used, abc, is what the second has as typed.
        QTest::newRow("minus dropped, then no number")
            << "fck=-abc" << QStringList{"fck minusDropped '-abc' abc", "fck notANumber 'abc' 50"};
        QTest::newRow("20 bars") << "number of bars=20" << QStringList{"number of bars barCountClamped '20' 16"};
        // A negative count is only clamped, with no issue for its minus.
        QTest::newRow("-3 bars") << "number of bars=-3" << QStringList{"number of bars barCountClamped '-3' 4"};
        QTest::newRow("3 bars") << "number of bars=3" << QStringList{"number of bars barCountClamped '3' 4"};
        QTest::newRow("4 bars") << "number of bars=4" << QStringList{};
        QTest::newRow("16 bars") << "number of bars=16" << QStringList{};
        QTest::newRow("17 bars") << "number of bars=17" << QStringList{"number of bars barCountClamped '17' 16"};
        // The diameter of 0,5 m gives a radius of 0,25 m; a cover of 0,3 exceeds it and becomes a
        // tenth of the radius, 0,025.
        QTest::newRow("cover corrected") << "cover=0,3" << QStringList{"cover coverCorrected '0,3' 0,025"};
        QTest::newRow("cover corrected after its minus")
            << "cover=-0,3" << QStringList{"cover minusDropped '-0,3' 0,3", "cover coverCorrected '0,3' 0,025"};
        QTest::newRow("grid X not a number") << "grid X=abc" << QStringList{"grid X notANumber 'abc' 50"};
        QTest::newRow("grid Y negative") << "grid Y=-80" << QStringList{"grid Y minusDropped '-80' 80"};
        QTest::newRow("grid steps and design point are no section inputs")
            << "grid step M=abc|grid step N=|NEd=x|MEd=-1" << QStringList{};
        QTest::newRow("a number beyond a double is the run's to report") << "fck=1E400" << QStringList{};

        // Every bound of a plausible range, just inside and just outside.
        const auto bound = [](const char *field, const char *inside, const char *outside, QString others = {}) {
            // The texts in others change further fields but are not in the expected issues, so
            // they must be plausible themselves.
            const QString name = QString::fromUtf8(field);
            QTest::addRow("%s %s inside", field, inside) << name + "=" + inside + others << QStringList{};
            // A value outside its range is still used as given, so typed and used are the same
            // text.
            QTest::addRow("%s %s outside", field, outside)
                << name + "=" + outside + others
                << QStringList{name + " outsideRange '" + outside + "' " + QString::fromUtf8(outside)};
        };
        // The start cover of 0,05 m would equal the radius of a 0,1 m section; 0,03 keeps the
        // cover plausible, so that only the diameter is tested.
        bound("diameter", "0,1", "0,0999", "|cover=0,03");
        bound("diameter", "10", "10,001");
        bound("fck", "8", "7,99");
        bound("fck", "100", "100,01");
        bound("gamma_C", "1", "0,999");
        bound("gamma_C", "2", "2,001");
        bound("fyd", "100", "99,9");
        bound("fyd", "1000", "1000,1");
        bound("Es", "100", "99,9");
        bound("Es", "300", "300,1");
        bound("bar area", "0,01", "0,0099");
        // Below 0 only with a minus, which is dropped.
        QTest::newRow("fyd,fi 0 inside") << "fyd,fi=0" << QStringList{};
        bound("fyd,fi", "1000", "1000,1");
        bound("Es,fi", "1", "0,999");
        bound("Es,fi", "300", "300,1");
        // The bar radius of 2,02 cm² is 0,00802 m; the radius of 0,5 m is 0,25 m.
        bound("cover", "0,0081", "0,008");
        // A cover equal to the radius is reported as outside its range but not corrected; the
        // correction needs a larger one, such as 0,3.
        bound("cover", "0,2499", "0,25");
        // The radius less the cover is 0,2 m; 0 is no fire.
        bound("fire depth", "0,1999", "0,2");
        QTest::newRow("fire depth 0, no fire") << "fire depth=0" << QStringList{};
        QTest::newRow("bar area 100 inside with a cover beyond its radius")
            << "bar area=100|cover=0,06" << QStringList{};
        // A bar of 100 cm² has a radius of about 0,0564 m, more than the start cover of 0,05 m, so
        // the cover is raised to 0,06 here and in the row above.
        QTest::newRow("bar area 100,1 outside")
            << "bar area=100,1|cover=0,06" << QStringList{"bar area outsideRange '100,1' 100,1"};
        // 120 lies above the bound of 100, yet only the dropped minus is listed.
        QTest::newRow("a substituted field is not checked again")
            << "fck=-120" << QStringList{"fck minusDropped '-120' 120"};
    }

    void review()
    {
        QFETCH(QString, given);
        QFETCH(QStringList, issues);
        QCOMPARE(described(reviewInputs(givenWith(given))), issues);
    }

    // In Polish: tst_core_texts.
    void lines_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("not a number") << "diameter=0.8"
                                      << QStringList{"diameter: '0.8' is not a number — computed with 0,5"};
        // The line quotes the text first typed and joins both steps with a semicolon. The fck line
        // comes first although the cover is given first, because givenWith() stores texts by field
        // and loses the order of the changes.
        QTest::newRow("two steps of a field, one line")
            << "cover=-0,3|fck="
            << QStringList{
                   "fck: the field is empty — computed with 50",
                   "cover: '-0,3' with its minus dropped — computed with 0,3; '0,3' is larger than the radius — "
                   "computed with a tenth of the radius, 0,025"};
        QTest::newRow("range") << "fck=120" << QStringList{"fck: '120' lies outside the plausible range 8 to 100 MPa"};
        QTest::newRow("range without a unit")
            << "gamma_C=2,5" << QStringList{"gamma_C: '2,5' lies outside the plausible range 1 to 2"};
        // The bar radius is √(2,02 / π) = 0,8019 cm, or 0,008019 m.
        QTest::newRow("cover") << "cover=0,005"
                               << QStringList{"cover: '0,005' does not lie between the bar radius 0,008019 and the "
                                              "section's radius 0,25 m"};
        // The limit is the radius less the start cover, 0,25 − 0,05 = 0,2 m.
        QTest::newRow("fire depth") << "fire depth=0,21"
                                    << QStringList{"fire depth: '0,21' is not less than the section's radius less "
                                                   "the cover, 0,2 m"};
        QTest::newRow("bar count") << "number of bars=20"
                                   << QStringList{"number of bars: '20' is not a bar count from 4 to 16 — "
                                                  "computed with 16"};
    }

    void lines()
    {
        QFETCH(QString, given);
        QFETCH(QStringList, lines);
        QStringList made;
        // The callback labels each line with the field's name from the table, the same name the
        // rows use to give a text.
        for (const std::string &line : issueLines(reviewInputs(givenWith(given)), inEnglish,
                                                  [](Field field) { return std::string(fieldRow(field).name); }))
            made << QString::fromStdString(line);
        QCOMPARE(made, lines);
    }
};

QTEST_APPLESS_MAIN(tst_InputReview)
#include "tst_input_review.moc"
