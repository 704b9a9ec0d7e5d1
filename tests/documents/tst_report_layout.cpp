// The report's pages as a reader sees them, found with the poppler tools: the title block
// with its project, element, author and checker; the bar count named nb; no text running
// into the section pictures on page 1; and on the chart page every text whole inside the
// chart, the load cases' names clear of each other, of the axes' values and of the markers.

#include "analysis/member/column_derivation.h"
#include "documents/report.h"
#include "platform/qt/translations.h"

#include "document_tools_support.h"
#include "files_support.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(zw::TitleTexts)
Q_DECLARE_METATYPE(zw::SecondOrderMethod)

using namespace zw;

namespace {

constexpr int kDpi = 144; // two pixels a point

struct Word {
    QString text;
    QRectF box; // in pixels at kDpi
};

// The words of a page with their boxes, as pdftotext -bbox finds them.
QList<Word> pageWords(const QString &pdf, int page)
{
    const QString number = QString::number(page);
    const QString html = QString::fromUtf8(
        test::toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), number,
                                                       QStringLiteral("-l"), number, pdf, QStringLiteral("-")})
            .value_or(""));
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<Word> words;
    const double scale = kDpi / 72.0;
    for (const auto &m : word.globalMatch(html))
        words.append({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) * scale,
                                            QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()) * scale)});
    return words;
}

bool grey(QRgb pixel)
{
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel) && qRed(pixel) < 235;
}

// The framed pictures of a rendered page: rectangles whose two sides are the nearest grey
// runs of at least `side` pixels at the same height.
QList<QRect> frames(const QImage &page, int side)
{
    struct Run {
        int x, top, bottom;
    };
    QList<Run> runs;
    for (int x = 0; x < page.width(); ++x)
        for (int y = 0; y < page.height();) {
            int end = y;
            while (end < page.height() && grey(page.pixel(x, end)))
                ++end;
            if (end - y >= side)
                runs.append({x, y, end - 1});
            y = end + 1;
        }
    QList<QRect> found;
    for (qsizetype i = 0; i < runs.size(); ++i)
        for (qsizetype j = i + 1; j < runs.size(); ++j)
            if (std::abs(runs[i].top - runs[j].top) <= 2 && std::abs(runs[i].bottom - runs[j].bottom) <= 2
                && runs[j].x - runs[i].x >= side / 2) {
                const QRect frame(QPoint(runs[i].x, runs[i].top), QPoint(runs[j].x, runs[j].bottom));
                if (std::none_of(found.begin(), found.end(), [&](const QRect &f) { return f.intersects(frame); }))
                    found.append(frame);
                break;
            }
    return found;
}

QString words(const QList<Word> &list)
{
    QStringList texts;
    for (const Word &w : list)
        texts << QStringLiteral("%1 (%2, %3, %4 × %5)")
                     .arg(w.text)
                     .arg(w.box.x())
                     .arg(w.box.y())
                     .arg(w.box.width())
                     .arg(w.box.height());
    return texts.join(u'\n');
}

// A word is whole inside a frame or clear of it; words in a frame do not overlap. Inked
// glyphs sit inside their boxes, which pdftotext makes a little generous: a point's
// slack is allowed.
void checkClear(const QList<Word> &list, const QList<QRect> &pictures, bool overlapsInside)
{
    for (const Word &w : list) {
        const QRectF ink = w.box.adjusted(2, 2, -2, -2);
        for (const QRect &frame : pictures)
            QVERIFY2(!ink.intersects(frame) || QRectF(frame).contains(ink),
                     qPrintable(w.text + " runs across a picture's frame\n" + words(list)));
    }
    if (!overlapsInside)
        return;
    for (qsizetype i = 0; i < list.size(); ++i)
        for (qsizetype j = i + 1; j < list.size(); ++j)
            QVERIFY2(!list[i].box.adjusted(2, 2, -2, -2).intersects(list[j].box.adjusted(2, 2, -2, -2)),
                     qPrintable(list[i].text + " covers " + list[j].text + "\n" + words(list)));
}

} // namespace

class tst_ReportLayout : public QObject {
    Q_OBJECT
private slots:
    void titleBlock_data();
    void titleBlock();
    void sectionPicturesClear_data();
    void sectionPicturesClear();
    void crowdedCasesNamedClear();
    void axisValuesWhole_data();
    void axisValuesWhole();
    void caseTableWhole_data();
    void caseTableWhole();
    void designPointOnlyWhenShown_data();
    void designPointOnlyWhenShown();
    void momentCurvatureOfTheGoverningCase_data();
    void momentCurvatureOfTheGoverningCase();
    void generalMethodTakesTheNetSection();
};

void tst_ReportLayout::titleBlock_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<TitleTexts>("title");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("Polish, all four") << 0 << TitleTexts{"Most nad Wisłą", "Słup S1", "J. Kowalski", "A. Nowak"}
                                      << QStringList{"Projekt: Most nad Wisłą", "Element: Słup S1",
                                                     "Autor: J. Kowalski", "Sprawdził: A. Nowak",
                                                     "Liczba prętów nb = 8"};
    // A blank left to be filled in by hand before signing.
    QTest::newRow("English, the checker blank")
        << 1 << TitleTexts{"Bridge", "Column C3", "J. Smith", ""}
        << QStringList{"Project: Bridge", "Element: Column C3", "Author: J. Smith", "Checked by:\n",
                       "Number of bars nb = 8"};
    QTest::newRow("a long project name wrapped whole")
        << 0 << TitleTexts{QString("Przebudowa ").repeated(9).trimmed().toStdString(), "", "", ""}
        << QStringList{"Przebudowa Przebudowa", "Element:\n", "Autor:\n", "Sprawdził:\n"};
}

void tst_ReportLayout::titleBlock()
{
    QFETCH(int, language);
    installLanguage(language);
    QFETCH(TitleTexts, title);
    QFETCH(QStringList, expected);
    const CalculationResults results = test::calculateDirectly({{"lbe_Liczba_Pret_", "8"}, {"lbe_Pole_Pret", "3,14"}});
    QTemporaryDir dir;
    const QString path = dir.filePath("raport.pdf");
    ReportRequest request{{}, QDateTime(QDate(2026, 3, 1), QTime(9, 30))};
    request.title = title;
    writeReport(path, reportValue(results), request);

    const QString text = QString::fromUtf8(
        test::toolOutput("pdftotext", {"-layout", "-f", "1", "-l", "1", path, "-"}).value_or(""));
    // Where the text extraction puts spaces is its own affair.
    const QString single = QString(text).remove(' ');
    for (QString part : expected)
        QVERIFY2(single.contains(part.remove(' ')), qPrintable(part + "\n---\n" + single));
    // A long text all there, on as many lines as it needs, within the page's margin.
    const QString whole = QString::fromStdString(title[0]);
    QCOMPARE(single.count("Przebudowa"), whole.count("Przebudowa"));
    for (const Word &w : pageWords(path, 1))
        QVERIFY2(w.box.right() <= kDpi / 72.0 * (595 - 56) + 2, qPrintable(w.text));
    // The title block stays above the inputs: page 1 keeps its one page.
    QCOMPARE(test::pdfText(path).count("\f"), 2);
}

void tst_ReportLayout::sectionPicturesClear_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("barArea");
    QTest::newRow("Polish") << 0 << "3,14";
    QTest::newRow("English, a bar area of six digits") << 1 << "3,14159";
}

// Page 1: the inputs' texts and the pictures' captions stay clear of the two section
// pictures, and the pictures' own labels stay inside them.
void tst_ReportLayout::sectionPicturesClear()
{
    QFETCH(int, language);
    installLanguage(language);
    QFETCH(QString, barArea);
    const CalculationResults results = test::calculateDirectly(
        {{"lbe_Glebokosc_", "0,05"}, {"lbe_Pole_Pret", barArea}, {"lbe_Liczba_Pret_", "12"}});
    QTemporaryDir dir;
    const QString path = dir.filePath("raport.pdf");
    writeReport(
        path, reportValue(results),
        {dir.filePath("dane.xml"), QDateTime(QDate(2026, 3, 1), QTime(9, 30)), LoadCase{{}, 3000, 200}});
    const QList<QRect> pictures = frames(test::pdfPage(path, 1, kDpi), 150);
    QCOMPARE(pictures.size(), 2);
    checkClear(pageWords(path, 1), pictures, false);
}

// Ten cases at nearly one point: every name is written once, whole, inside the chart,
// clear of the other names, of the axes' texts and of every marker.
void tst_ReportLayout::crowdedCasesNamedClear()
{
    const CalculationResults results = test::calculateDirectly({});
    std::vector<LoadCase> cases;
    for (int i = 1; i <= 10; ++i)
        cases.push_back({"Comb" + std::to_string(i), 1000 + 2.0 * i, 100 + 0.5 * i});
    // And one on the N axis, among its values.
    cases.push_back({"AxisN", 2000, 0});
    QTemporaryDir dir;
    const QString path = dir.filePath("raport.pdf");
    writeReport(path, reportValue(results), {{}, QDateTime(QDate(2026, 3, 1), QTime(9, 30)), std::nullopt, cases});
    const QImage page = test::pdfPage(path, 2, kDpi);
    const QList<QRect> charts = frames(page, 600);
    QCOMPARE(charts.size(), 1);
    const QRect chart = charts.front();
    QList<Word> inside;
    for (const Word &w : pageWords(path, 2))
        if (w.box.intersects(chart))
            inside.append(w);
    checkClear(inside, charts, true);
    for (const LoadCase &c : cases) {
        const QString name = QString::fromStdString(c.name).left(7) + (c.name.size() > 8 ? "…" : "");
        const auto found = std::find_if(inside.begin(), inside.end(), [&](const Word &w) { return w.text == name; });
        QVERIFY2(found != inside.end(), qPrintable(name + "\n" + words(inside)));
        // No marker's colour inside the name's box.
        const QRect box = found->box.adjusted(1, 1, -1, -1).toAlignedRect();
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                QVERIFY2(page.pixel(x, y) != qRgb(128, 0, 128) && page.pixel(x, y) != qRgb(255, 140, 0),
                         qPrintable(name));
    }
}

void tst_ReportLayout::axisValuesWhole_data()
{
    QTest::addColumn<test::FieldTexts>("fields");
    QTest::newRow("start values") << test::FieldTexts{};
    // Its M axis ends with a value on the chart's right edge, which the window cuts in half.
    QTest::newRow("a value on the right edge")
        << test::FieldTexts{{"lbe_Fck_", "30"},         {"lbe_gammaC_", "1,5"},    {"lbe_Otulina_", "0,06"},
                            {"lbe_Liczba_Pret_", "8"}, {"lbe_Pole_Pret", "3,14"}, {"lbe_Glebokosc_", "0,03"}};
}

// Page 2: every text of the chart, the axes' values included, is whole inside its frame.
void tst_ReportLayout::axisValuesWhole()
{
    QFETCH(test::FieldTexts, fields);
    const CalculationResults results = test::calculateDirectly(fields);
    QTemporaryDir dir;
    const QString path = dir.filePath("raport.pdf");
    writeReport(path, reportValue(results), {{}, QDateTime(QDate(2026, 3, 1), QTime(9, 30))});
    const QList<QRect> charts = frames(test::pdfPage(path, 2, kDpi), 600);
    QCOMPARE(charts.size(), 1);
    QList<Word> inside;
    for (const Word &w : pageWords(path, 2))
        if (w.box.intersects(charts.front()))
            inside.append(w);
    QVERIFY(inside.size() > 6);
    checkClear(inside, charts, false);
}

namespace {

// A 0,5 m column of C30 with 8 × φ20, checked as a member of 6 m, with fire curves when
// `depth` is not zero.
CalculationResults column(const QString &depth)
{
    return test::calculateDirectly({{"lbe_Srednica_", "0,5"},
                                    {"lbe_Otulina_", "0,05"},
                                    {"lbe_Fck_", "30"},
                                    {"lbe_gammaC_", "1,5"},
                                    {"lbe_Fyd_", "434,78"},
                                    {"lbe_Es_", "200"},
                                    {"lbe_Liczba_Pret_", "8"},
                                    {"lbe_Pole_Pret", "3,1416"},
                                    {"lbe_Glebokosc_", depth}});
}

int pageCount(const QString &pdf)
{
    return static_cast<int>(test::pdfText(pdf).count(u'\f'));
}

// The word under `header` in the row of `name`: the nearest such name below that header,
// the word starting where the header starts. Empty when the cell is empty.
QString cellUnder(const QList<Word> &page, const QString &header, const QString &name)
{
    for (const Word &h : page) {
        if (h.text != header)
            continue;
        const Word *row = nullptr;
        for (const Word &w : page)
            if (w.text == name && w.box.top() > h.box.top() && (!row || w.box.top() < row->box.top()))
                row = &w;
        if (!row)
            continue;
        for (const Word &w : page)
            if (std::abs(w.box.left() - h.box.left()) < 2 && std::abs(w.box.top() - row->box.top()) < 2)
                return w.text;
        return {};
    }
    return QStringLiteral("no header %1").arg(header);
}

} // namespace

void tst_ReportLayout::caseTableWhole_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("depth");
    QTest::addColumn<bool>("member");
    QTest::addColumn<QStringList>("values"); // of S1 under M01, MEdz, M01z, NEd,fi, MEd,fi
    const QStringList comma{"40,0", "12,0", "6,0", "900,0", "50,0"};
    QTest::newRow("Polish, member and fire: the widest table") << 0 << "0,05" << true << comma;
    QTest::newRow("English, member and fire") << 1 << "0,05" << true << comma;
    QTest::newRow("Polish, no member, no fire") << 0 << "0" << false << comma;
    QTest::newRow("English, member, no fire") << 1 << "0" << true << comma;
    // Fire curves and no fire forces typed: the check columns of fire without those inputs.
    QTest::newRow("English, member and fire, no fire forces typed") << 1 << "0,05" << true << comma.mid(0, 3);
}

// Every input a case has has its column, filled where the case has it and empty where
// the other case has none; no text of the tables covers another or runs past the right margin.
void tst_ReportLayout::caseTableWhole()
{
    QFETCH(int, language);
    installLanguage(language);
    QFETCH(QString, depth);
    QFETCH(bool, member);
    QFETCH(QStringList, values);
    const CalculationResults results = column(depth);
    LoadCase full{.name = "S1", .NEd = 1500, .MEd = 80, .M01 = 40, .MEdz = 12, .M01z = 6, .NEdFi = 900, .MEdFi = 50};
    if (values.size() < 5)
        full.NEdFi = full.MEdFi = std::nullopt;
    QTemporaryDir dir;
    const QString path = dir.filePath("raport.pdf");
    writeReport(path, reportValue(results),
                {{},
                 QDateTime(QDate(2026, 3, 1), QTime(9, 30)),
                 std::nullopt,
                 std::vector<LoadCase>{full, {"S2", 500, 20}},
                 member ? memberTexts(ColumnMember{.l0 = 6, .phiEf = 1}) : startMemberTexts(),
                 columnSection(results.inputs)});
    const QStringList headers{"M01", "MEdz", "M01z", "NEd,fi", "MEd,fi"};
    const int pages = pageCount(path);
    QList<QRect> charts = frames(test::pdfPage(path, 2, kDpi), 600);
    QCOMPARE(charts.size(), 1);
    QStringList found;
    for (int page = 2; page <= pages; ++page) {
        QList<Word> outside;
        for (const Word &w : pageWords(path, page)) {
            QVERIFY2(w.box.right() <= kDpi / 72.0 * (595 - 56) + 2, qPrintable(w.text + " past the margin"));
            if (page > 2 || w.box.top() > charts.front().bottom())
                outside.append(w);
        }
        // Inked glyphs sit inside their boxes, which pdftotext makes a little generous.
        for (qsizetype i = 0; i < outside.size(); ++i)
            for (qsizetype j = i + 1; j < outside.size(); ++j)
                if (outside[i].box.adjusted(2, 2, -2, -2).intersects(outside[j].box.adjusted(2, 2, -2, -2)))
                    QFAIL(qPrintable(outside[i].text + " covers " + outside[j].text + " on page "
                                     + QString::number(page)));
        for (qsizetype i = 0; i < values.size(); ++i)
            if (!found.contains(headers[i]) && cellUnder(outside, headers[i], "S1") == values[i]) {
                QCOMPARE(cellUnder(outside, headers[i], "S2"), QString());
                found << headers[i];
            }
    }
    QCOMPARE(found, headers.mid(0, values.size()));
}

void tst_ReportLayout::designPointOnlyWhenShown_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("name");
    QTest::newRow("Polish, shown") << 0 << true << "0 punkt z pól NEd, MEd";
    QTest::newRow("English, shown") << 1 << true << "0 design point from the fields";
    QTest::newRow("Polish, typed only") << 0 << false << "";
    QTest::newRow("English, typed only") << 1 << false << "";
}

// The fields' design point is a case of the table, number 0 under its own name, only when the
// chart shows it; the load cases count from 1. Inputs no case has get no column.
void tst_ReportLayout::designPointOnlyWhenShown()
{
    QFETCH(int, language);
    installLanguage(language);
    QFETCH(bool, shown);
    QFETCH(QString, name);
    CalculationResults results = test::calculateDirectly({});
    if (shown)
        results.designPoint = TSilaMoment{100, 1000};
    QTemporaryDir dir;
    const QString path = dir.filePath("raport.pdf");
    writeReport(path, reportValue(results),
                {{}, QDateTime(QDate(2026, 3, 1), QTime(9, 30)), LoadCase{{}, 1000, 100}, {{"K1", 900, 50}}});
    const QString text = test::pdfText(path).simplified().remove(' ');
    QCOMPARE(text.contains(QString(name).remove(' ')) && !name.isEmpty(), shown);
    for (const char *other : {"punkt z pól", "design point from", "z pól NEd", "from the NEd"})
        QVERIFY2(shown || !text.contains(QString(other).remove(' ')), qPrintable(other));
    // The load cases count from 1 either way: the design point is 0.
    const QList<Word> page = pageWords(path, 2);
    QCOMPARE(cellUnder(page, language == 0 ? "nr" : "no.", "K1"), QString("1"));
    // No case has an input beyond NEd, MEd: no column of blanks for them.
    for (const char *header : {"M01", "MEdz", "M01z", "NEd,fi", "MEd,fi"})
        QVERIFY2(std::none_of(page.begin(), page.end(), [&](const Word &w) { return w.text == header; }), header);
}

void tst_ReportLayout::momentCurvatureOfTheGoverningCase_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<SecondOrderMethod>("method");
    QTest::addColumn<QStringList>("texts"); // none: no such chart
    // S1: l0 7 m, φef 1, NEd 1500 kN, a constant 100 kNm: MEd,II 168,850 kNm, ηgeneral 0,81 by
    // the independent iteration; S2 (500 kN, 20 kNm) far less: S1, no. 2, governs.
    QTest::newRow("Polish, general method")
        << 0 << SecondOrderMethod::General
        << QStringList{"Moment–krzywizna przypadku miarodajnego (nr 2, największe ηgeneral)",
                       "Przypadek „S1”: moment–krzywizna przy NEd = 1500,00 kN, φef = 1", "Zaznaczono: MEd,II = 168,8",
                       "największy moment słupa modelowego (metoda ogólna)", "εcu1' = 7,000 ‰"};
    QTest::newRow("English, general method")
        << 1 << SecondOrderMethod::General
        << QStringList{"Moment–curvature of the governing case (no. 2, the largest ηgeneral)",
                       "Case \"S1\": moment–curvature at NEd = 1500,00 kN, φef = 1", "Marked: MEd,II = 168,8",
                       "the largest moment of the model column (general method)"};
    QTest::newRow("nominal curvature: no such chart") << 1 << SecondOrderMethod::NominalCurvature << QStringList{};
}

// Under the general method the report draws the moment–curvature curves of the case with the
// largest ηgeneral, its words as text, both layouts' curves and the case's mark in a frame.
void tst_ReportLayout::momentCurvatureOfTheGoverningCase()
{
    QFETCH(int, language);
    installLanguage(language);
    QFETCH(SecondOrderMethod, method);
    QFETCH(QStringList, texts);
    LoadCase slender{.name = "S1", .NEd = 1500, .MEd = 100, .M01 = 100};
    QTemporaryDir dir;
    const QString path = dir.filePath("raport.pdf");
    writeReport(path, reportValue(column("0")),
                {{},
                 QDateTime(QDate(2026, 3, 1), QTime(9, 30)),
                 std::nullopt,
                 std::vector<LoadCase>{{"S2", 500, 20}, slender},
                 memberTexts(ColumnMember{.l0 = 7, .phiEf = 1, .method = method}),
                 columnSection(column("0").inputs)});
    const QString text = test::pdfText(path);
    for (const QString &line : texts)
        QVERIFY2(text.contains(line), qPrintable(line + "\n--- not in ---\n" + text));
    const QString heading = language == 0 ? "Moment–krzywizna przypadku" : "Moment–curvature of the governing";
    QCOMPARE(text.contains(heading), !texts.isEmpty());
    if (texts.isEmpty())
        return;
    // The page of the heading: a frame holding both curves and the purple circle of a case that holds.
    const int page = static_cast<int>(text.left(text.indexOf(heading)).count(u'\f')) + 1;
    const QImage image = test::pdfPage(path, page, kDpi);
    const QList<QRect> pictures = frames(image, 600);
    QVERIFY2(!pictures.isEmpty(), qPrintable(QString::number(page)));
    const QRect frame = pictures.back();
    const auto inFrame = [&](QRgb colour) {
        int n = 0;
        for (int y = frame.top(); y <= frame.bottom(); ++y)
            for (int x = frame.left(); x <= frame.right(); ++x)
                n += image.pixel(x, y) == colour;
        return n;
    };
    QVERIFY2(inFrame(qRgb(0, 128, 0)) > 200, qPrintable(QString::number(inFrame(qRgb(0, 128, 0)))));
    QVERIFY2(inFrame(qRgb(0, 0, 255)) > 200, qPrintable(QString::number(inFrame(qRgb(0, 0, 255)))));
    QVERIFY2(inFrame(qRgb(128, 0, 128)) > 20, qPrintable(QString::number(inFrame(qRgb(128, 0, 128)))));
    checkClear(pageWords(path, page), pictures, false);
}

// The report's general method integrates the net section when the run does, as the command
// line's: its λfail is the one of the net section, which differs from the gross one's.
void tst_ReportLayout::generalMethodTakesTheNetSection()
{
    installLanguage(1);
    const LoadCase slender{.name = "S1", .NEd = 1500, .MEd = 100, .M01 = 100};
    const ColumnMember member{.l0 = 7, .phiEf = 1, .method = SecondOrderMethod::General};
    QTemporaryDir dir;
    QStringList lambdaLines;
    for (const bool net : {false, true}) {
        IntegrationOptions options;
        options.net = net;
        const CalculationResults results = test::calculateDirectly({{"lbe_Srednica_", "0,5"},
                                                                    {"lbe_Otulina_", "0,05"},
                                                                    {"lbe_Fck_", "30"},
                                                                    {"lbe_gammaC_", "1,5"},
                                                                    {"lbe_Fyd_", "434,78"},
                                                                    {"lbe_Es_", "200"},
                                                                    {"lbe_Liczba_Pret_", "8"},
                                                                    {"lbe_Pole_Pret", "3,1416"}},
                                                                   options);
        const ColumnSection section = columnSection(results.inputs);
        const QString path = dir.filePath(net ? "net.pdf" : "gross.pdf");
        writeReport(path, reportValue(results),
                    {{},
                     QDateTime(QDate(2026, 3, 1), QTime(9, 30)),
                     std::nullopt,
                     std::vector<LoadCase>{slender},
                     memberTexts(member),
                     section});
        const QString text = test::pdfText(path).simplified();
        // The line of the governing layout, as the derivation of the same options writes it.
        const ColumnCaseCheck check = checkColumnCase(section, member, slender, results.curves, options);
        QString line;
        for (const std::string &l : columnDerivation(section, member, slender, check, translated, options))
            if (QString::fromStdString(l).startsWith("Governing layout"))
                line = QString::fromStdString(l).simplified();
        QVERIFY(!line.isEmpty());
        QVERIFY2(text.contains(line), qPrintable(line + "\n--- not in ---\n" + text));
        lambdaLines << line;
    }
    QVERIFY2(lambdaLines[0] != lambdaLines[1], qPrintable(lambdaLines.join('\n')));
}

QTEST_MAIN(tst_ReportLayout)
#include "tst_report_layout.moc"
