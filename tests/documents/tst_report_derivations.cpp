// The report's appendix, read back with the poppler tools: a derivation block for every
// case with a member, the one with the largest η named so, each block whole on one page in
// the body's type; beyond 200 cases the governing one and the 50 others with the highest η,
// and a line saying how many are left out.

#include "documents/report.h"
#include "platform/qt/translations.h"

#include "document_tools_support.h"
#include "files_support.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace zw;

namespace {

// The heights of the words of a page in points, with their texts, above the page's foot.
QList<std::pair<QString, double>> bodyWordHeights(const QString &pdf, int page)
{
    const QString number = QString::number(page);
    const QString html = QString::fromUtf8(
        test::toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), number,
                                                       QStringLiteral("-l"), number, pdf, QStringLiteral("-")})
            .value_or(""));
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<std::pair<QString, double>> words;
    for (const auto &m : word.globalMatch(html))
        if (m.captured(2).toDouble() < 842 - 56)
            words.append({m.captured(3), m.captured(2).toDouble() - m.captured(1).toDouble()});
    return words;
}

} // namespace

class tst_ReportDerivations : public QObject {
    Q_OBJECT
private slots:
    void init() { zw::installLanguage(0); }
    void everyCase_data();
    void everyCase();
};

void tst_ReportDerivations::everyCase_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("cases");
    QTest::addColumn<QString>("governing");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QString>("leftOut");
    QList<int> six{1, 2, 3, 4, 5};
    QTest::newRow("Polish, six cases") << 0 << 6 << "Wyprowadzenie dla przypadku o największym η (nr 6)"
                                       << "Wyprowadzenie dla przypadku nr %1" << six << "";
    QTest::newRow("English, six cases") << 1 << 6 << "Derivation for the case with the largest η (no. 6)"
                                        << "Derivation for case no. %1" << six << "";
    QList<int> top;
    for (int i = 200; i < 250; ++i)
        top << i;
    // 250 cases: 250 − 51 = 199 left out.
    QTest::newRow("English, 250 cases") << 1 << 250 << "Derivation for the case with the largest η (no. 250)"
                                        << "Derivation for case no. %1" << top << "199 cases are left out here";
}

// The cases' η grows with their number (one NEd, a growing MEd), so the last is the governing
// one and the highest ones are the last.
void tst_ReportDerivations::everyCase()
{
    QFETCH(int, language);
    zw::installLanguage(language);
    QFETCH(int, cases);
    QFETCH(QString, governing);
    QFETCH(QString, other);
    QFETCH(QList<int>, shown);
    QFETCH(QString, leftOut);
    const CalculationResults results = test::calculateDirectly({{"lbe_Srednica_", "0,5"},
                                                                {"lbe_Otulina_", "0,05"},
                                                                {"lbe_Fck_", "30"},
                                                                {"lbe_gammaC_", "1,5"},
                                                                {"lbe_Fyd_", "434,78"},
                                                                {"lbe_Es_", "200"},
                                                                {"lbe_Liczba_Pret_", "8"},
                                                                {"lbe_Pole_Pret", "3,1416"}});
    std::vector<LoadCase> list;
    for (int i = 1; i <= cases; ++i)
        list.push_back({"K" + std::to_string(i), 1000, 10.0 + i});
    QTemporaryDir dir;
    const QString path = dir.filePath("raport.pdf");
    writeReport(path, reportValue(results),
                {{},
                 QDateTime(QDate(2026, 3, 1), QTime(9, 30)),
                 std::nullopt,
                 list,
                 memberTexts(ColumnMember{.l0 = 6, .phiEf = 1}),
                 columnSection(results.inputs)});
    const QStringList pages = test::pdfText(path).split(u'\f');
    const QString whole = pages.join(u'\n').simplified().remove(u' ');
    QCOMPARE(whole.count(QString(governing).remove(u' ')), 1);
    // The titles counted by their number's end: "nr 2" is no "nr 20".
    const QString titleStart = QString(other).arg(QString()).remove(u' ');
    QCOMPARE(whole.count(titleStart), shown.size());
    for (const int i : shown)
        QVERIFY2(whole.contains(QString(other).arg(i).remove(u' ') + (language == 0 ? "Przypadek" : "Case")),
                 qPrintable(QString(other).arg(i)));
    QCOMPARE(!leftOut.isEmpty() && whole.contains(QString(leftOut).remove(u' ')), !leftOut.isEmpty());
    // Each block whole on one page: every page of the appendix begins with a block's title
    // (or the appendix's heading), and every word there is in the body's type, 9 pt at
    // least (DejaVu Sans: its boxes are 1,164 of the type size high).
    const int first = static_cast<int>(
        std::find_if(pages.begin(), pages.end(), [&](const QString &p) { return p.contains(governing.left(10)); })
        - pages.begin());
    QVERIFY(first < pages.size() - 1);
    for (int p = first; p < pages.size() - 1; ++p) {
        const QString top = pages[p].trimmed().section(u'\n', 0, 0);
        QVERIFY2(top.startsWith(governing.left(10)) || top.contains(language == 0 ? "Załącznik" : "Appendix"),
                 qPrintable(QString("page %1 begins with %2").arg(p + 1).arg(top)));
        for (const auto &[text, height] : bodyWordHeights(path, p + 1))
            QVERIFY2(height >= 9 * 1.16, qPrintable(QString("%1: %2 pt").arg(text).arg(height)));
    }
}

QTEST_MAIN(tst_ReportDerivations)
#include "tst_report_derivations.moc"
