#include "documents/report.h"

#include "analysis/member/column_derivation.h"
#include "analysis/section/concrete_law.h"
#include "analysis/texts/design_text.h"
#include "analysis/texts/fire_steel_text.h"
#include "analysis/design/detailing.h"
#include "analysis/section/grid_error.h"
#include "analysis/texts/integration_description.h"
#include "analysis/member/case_moment_curvature.h"
#include "analysis/design/reinforcement_design.h"
#include "analysis/section/strain_state.h"

#include "files/file_access.h"
#include "packaging/program_info.h"
#include "painting/chart_painting.h"
#include "painting/moment_curvature_painting.h"
#include "painting/section_painting.h"
#include "painting/strain_painting.h"
#include "platform/numbers/errors.h"
#include "platform/numbers/number_text.h"
#include "platform/qt/canvas.h"
#include "platform/qt/colours.h"
#include "platform/qt/translations.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <vector>

namespace zw {

namespace {

// Page geometry in points (the writer works at 72 dots per inch).
constexpr int kDpi = 72;
constexpr double kPageWidth = 595;
constexpr double kPageHeight = 842;
constexpr double kMargin = 56;
constexpr double kTextWidth = kPageWidth - 2 * kMargin;
constexpr double kBodySize = 9.5;
constexpr double kLine = 14;
// The section pictures on page 1, points: a picture's side at most, and its caption below.
constexpr double kPictureSide = 92;
constexpr double kPictureCaption = 14;
// The chart's own pixels become 3/4 point, its texts as large as on the screen.
constexpr double kChartPointsPerPixel = 0.75;
// Points: the height of the dimensioned section with the strain diagram beside it.
constexpr double kSectionDrawing = 104;

// A number as the program writes it: the decimal comma, up to six significant digits.
QString num(double value, int significant = 6)
{
    return QString::fromStdString(formatSignificant(value, significant));
}

// A force or a moment: one decimal.
QString kN(double value)
{
    return QString::fromStdString(formatFixed(value, 1));
}

QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The fields of the report's inputs table, in its order.
std::vector<const FieldRow *> reportedFields()
{
    std::vector<const FieldRow *> rows;
    for (const FieldRow &row : kMainWindowFields)
        if (row.reportLine > 0)
            rows.push_back(&row);
    std::sort(rows.begin(), rows.end(),
              [](const FieldRow *a, const FieldRow *b) { return a->reportLine < b->reportLine; });
    return rows;
}

// The extremes of one curve that an engineer reads off it.
struct CurveSummary {
    double nMax = 0;    // kN, pure compression (the last depth)
    double nMin = 0;    // kN, the tension end (the first depth)
    double mMax = 0;    // kNm, the largest moment
    double nAtMMax = 0; // kN, the axial force with it
};

CurveSummary summary(const TTab_SilaMoment &curve)
{
    CurveSummary s;
    if (curve.empty())
        return s;
    s.nMax = curve.back().N;
    s.nMin = curve.front().N;
    const auto largest = std::max_element(curve.begin(), curve.end(),
                                          [](const TSilaMoment &a, const TSilaMoment &b) { return a.M < b.M; });
    s.mMax = largest->M;
    s.nAtMMax = largest->N;
    return s;
}

// Its texts are in the installed language.
class ReportWriter {
    Q_DECLARE_TR_FUNCTIONS(zw::ReportWriter)

public:
    // `pages`: the count the footers name, known from a first writing of the same report.
    ReportWriter(QPdfWriter &writer, const ReportValue &value, const ReportRequest &request, int pages)
        : writer_(writer), p_(&writer), v_(value), rq_(request), pages_(pages)
    {
        if (designPointShown())
            cases_.push_back(*rq_.designPoint);
        cases_.insert(cases_.end(), rq_.loadCases.begin(), rq_.loadCases.end());
        // A member field the check cannot take: no verdict for any case, and the report says why.
        if (member_.problems.empty()) {
            try {
                checks_ = checkColumnCases(rq_.section, member_.member, cases_, v_.curves, v_.integration);
            } catch (const ColumnCaseFailure &e) {
                throw Error(tr("The report cannot check load case \"%1\": %2")
                                .arg(QString::fromStdString(cases_[e.caseIndex].name), QString::fromUtf8(e.what()))
                                .toStdString());
            }
        }
        if (!p_.isActive())
            throw FileError(tr("The report cannot be composed as PDF").toStdString());
        p_.setRenderHint(QPainter::Antialiasing);
    }

    // Writes the report; returns the number of its pages.
    int write()
    {
        titleBlock();
        inputs();
        designValues();
        results();
        accuracy();
        // Under the accuracy where page 1 has room for it, else under the chart's legend.
        const bool sectionOnPage1 = y_ + kSectionDrawing <= kPageHeight - kMargin;
        if (sectionOnPage1)
            sectionDrawing();
        footer(1);
        writer_.newPage();
        y_ = kMargin;
        chart();
        if (!sectionOnPage1) {
            room(static_cast<int>(std::ceil(kSectionDrawing / kLine)));
            sectionDrawing();
        }
        memberData();
        loadCaseTable();
        momentCurvature();
        detailingRules();
        reinforcementDesign();
        derivations();
        footer(page_);
        return page_;
    }

private:
    double in(Field field) const { return v_.inputs[field]; }
    int gridX() const { return static_cast<int>(in(Field::gridX)); }
    int gridY() const { return static_cast<int>(in(Field::gridY)); }

    void font(double size, bool bold = false)
    {
        QFont f(QStringLiteral("DejaVu Sans"));
        // No ligatures: "fi" stays two letters for whoever searches or copies the text.
        f.setStyleStrategy(QFont::PreferNoShaping);
        f.setPointSizeF(size);
        f.setBold(bold);
        p_.setFont(f);
        p_.setPen(Qt::black);
    }

    void text(double x, const QString &s) { p_.drawText(QPointF(x, y_), s); }
    // A text wrapped at the page's text width, its first baseline on the current line.
    void paragraph(const QString &s) { paragraphAt(kMargin, s); }
    // The same from `left` to the text's right edge.
    void paragraphAt(double left, const QString &s)
    {
        const double ascent = p_.fontMetrics().ascent();
        const QRectF box(left, y_ - ascent, kMargin + kTextWidth - left, kPageHeight);
        const QRectF used = p_.boundingRect(box, Qt::TextWordWrap, s);
        p_.drawText(box, Qt::TextWordWrap, s);
        y_ += used.height();
    }
    void next(double lines = 1) { y_ += lines * kLine; }

    void heading(const QString &s)
    {
        next(0.6);
        font(11, true);
        text(kMargin, s);
        next(1.2);
        font(kBodySize);
    }

    void rule()
    {
        p_.setPen(QPen(Qt::black, 0.5));
        p_.drawLine(QPointF(kMargin, y_), QPointF(kPageWidth - kMargin, y_));
        next(0.8);
    }

    // A row of an aligned table: texts at the given left edges.
    void row(const QList<double> &columns, const QStringList &cells)
    {
        for (qsizetype i = 0; i < cells.size() && i < columns.size(); ++i)
            text(kMargin + columns[i], cells[i]);
        next();
    }

    void titleBlock()
    {
        y_ = kMargin + 6;
        font(14, true);
        text(kMargin, tr("Calculation report: N-M interaction curves, circular section"));
        next(1.6);
        font(kBodySize);
        const QString version = QStringLiteral(ZERWINTA_VERSION);
        row({0, 90}, {tr("Program:"), QStringLiteral("Zerwinta ") + version});
        row({0, 90}, {tr("Date:"), rq_.created.toString(QStringLiteral("yyyy-MM-dd HH:mm"))});
        row({0, 90}, {tr("Input file:"),
                      rq_.inputFile.isEmpty() ? tr("none (values typed in the fields)")
                                              : QDir::toNativeSeparators(QFileInfo(rq_.inputFile).absoluteFilePath())});
        // Every caption, an empty one with its line blank for a hand to fill in before signing.
        for (const TitleFieldRow &field : kTitleFields) {
            text(kMargin, QCoreApplication::translate(kTitleFieldsContext, field.caption) + u':');
            const QString value = qText(rq_.title[static_cast<std::size_t>(field.id)]);
            if (value.isEmpty()) {
                next();
            } else {
                // Wrapped, a long one on two lines; the rows keep the table's spacing.
                paragraphAt(kMargin + 90, value);
                y_ += kLine - p_.fontMetrics().lineSpacing();
            }
        }
        next(0.2);
        rule();
    }

    void inputs()
    {
        heading(tr("Inputs"));
        const double top = y_;
        const QList<double> c{0, 160, 222};
        QList<QStringList> rows;
        for (const FieldRow *field : reportedFields()) {
            const QString value = num(v_.inputs[field->id]);
            rows.append({QString::fromStdString(translated("InputFields", field->reportName)), qText(field->symbol),
                         QStringLiteral("= ") + (field->unit.empty() ? value : value + " " + qText(field->unit))});
        }
        if (v_.chart.designPoint)
            rows.append({tr("Design point"), "NEd, MEd",
                         QStringLiteral("= ") + num(v_.chart.designPoint->N) + " kN, " + num(v_.chart.designPoint->M)
                             + " kNm"});
        // The values of the rows beside the pictures and their captions.
        double widest = 0;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (static_cast<double>(i) * kLine < kPictureSide + kPictureCaption)
                widest = std::max(widest, QFontMetricsF(p_.font()).horizontalAdvance(rows[i][2]));
            row(c, rows[i]);
        }
        sectionPictures(top, kMargin + c[2] + widest);
    }

    // Both bar layouts beside the inputs, as the main window's section view draws them, as
    // large as the values beside them leave room for.
    void sectionPictures(double top, double valuesRight)
    {
        constexpr double kGap = 8;
        constexpr int kPixels = 184;
        const double right = kPageWidth - kMargin;
        const double side = std::min(kPictureSide, (right - valuesRight - 2 * kGap) / 2);
        const std::array<QString, 2> captions{tr("layout A"), tr("layout B")};
        for (int layout = 0; layout < 2; ++layout) {
            const QRectF box(right - (2 - layout) * side - (1 - layout) * kGap, top - kLine + 4, side, side);
            p_.save();
            p_.setClipRect(box);
            p_.translate(box.topLeft());
            p_.scale(side / kPixels, side / kPixels);
            Canvas canvas(p_, QSize(kPixels, kPixels));
            paintSection(canvas, v_.section, layout == 1);
            p_.restore();
            p_.setPen(QPen(clGray, 0.5));
            p_.setBrush(Qt::NoBrush);
            p_.drawRect(box);
            font(8);
            p_.drawText(QRectF(box.left(), box.bottom() + 2, box.width(), kPictureCaption - 2), Qt::AlignHCenter,
                        captions[layout]);
            font(kBodySize);
        }
    }

    void designValues()
    {
        heading(tr("Design values"));
        const QList<double> c{0, 60};
        const QString alphaCc = num(static_cast<double>(v_.factors.alphaCc));
        if (v_.factors.boredPile) {
            row(c, {"Dd", tr("= %1 m, the design diameter of a bored pile of D = %2 m (EN 1992-1-1 2.3.4.2(2))")
                              .arg(num(v_.designDiameter), num(in(Field::diameter)))});
            row(c, {"fcd", QStringLiteral("= %4 · fck / (γc · kf) = %4 · %1 / (%2 · %5) = %3 MPa (αcc: EN 1992-1-1 "
                                          "3.1.6(1), kf: 2.4.2.5(2))")
                               .arg(num(in(Field::fck)), num(in(Field::gammaC)), num(v_.fcd, 5), alphaCc,
                                    num(kBoredPileFactor))});
        } else {
            row(c, {"fcd", QStringLiteral("= %4 · fck / γc = %4 · %1 / %2 = %3 MPa (αcc: EN 1992-1-1 3.1.6(1))")
                               .arg(num(in(Field::fck)), num(in(Field::gammaC)), num(v_.fcd, 5), alphaCc)});
        }
        if (usesLowerConcreteLaw(in(Field::fck))) {
            row(c, {"εc2", QStringLiteral("= 2,0 ‰   (fck ≤ 50 MPa)")});
            row(c, {"εcu2", QStringLiteral("= 3,5 ‰")});
            row(c, {"n", QStringLiteral("= 2")});
        } else {
            row(c, {"εc2", QStringLiteral("= 2,0 + 0,085 · (fck − 50)^0,53 = %1 ‰").arg(num(v_.epsC2, 4))});
            row(c, {"εcu2", QStringLiteral("= 2,6 + 35 · ((90 − fck) / 100)^4 = %1 ‰").arg(num(v_.epsCu2, 4))});
            row(c, {"n", QStringLiteral("= 1,4 + 23,4 · ((90 − fck) / 100)^4 = %1").arg(num(v_.n, 4))});
        }
        row(c, {"fyd", QStringLiteral("= %1 MPa").arg(num(in(Field::fyd)))});
        row(c, {"εyd", QStringLiteral("= fyd / Es = %1 MPa / %2 GPa = %3 ‰")
                           .arg(num(in(Field::fyd)), num(in(Field::steelModulus)), num(v_.epsYd, 4))});
        if (!v_.fire) {
            row(c, {tr("fire"), tr("no fire (fire depth 0)")});
            return;
        }
        row(c, {"Dfi", QStringLiteral("= D − 2 · g = %1 − 2 · %2 = %3 m")
                           .arg(num(v_.designDiameter), num(in(Field::fireDepth)), num(v_.reducedDiameter))});
        const QString gammaCFire = num(v_.factors.gammaCFire.value_or(in(Field::gammaC)));
        row(c, {"γc,fi", (v_.factors.gammaCFire ? tr("= %1, as typed; EN 1992-1-2 2.3 recommends 1,0")
                                                : tr("= γc = %1; EN 1992-1-2 2.3 recommends 1,0"))
                             .arg(gammaCFire)});
        row(c, {"fcd,fi", QStringLiteral("= %1 MPa").arg(num(v_.fcdFire, 5))});
        row(c, {tr("fire"), QString::fromStdString(fireSteelText(v_.barsInsideReduced, translated))});
        if (!v_.barsInsideReduced)
            row(c,
                {"εyd,fi", QStringLiteral("= fyd,fi / Es,fi = %1 MPa / %2 GPa = %3 ‰")
                               .arg(num(in(Field::fydFire)), num(in(Field::steelModulusFire)), num(v_.epsYdFire, 4))});
    }

    void results()
    {
        heading(tr("Results"));
        const QList<double> c{0, 120, 205, 290, 385};
        font(kBodySize, true);
        row(c, {tr("curve"), "NRd,max [kN]", "NRd,min [kN]", "MRd,max [kNm]", tr("at N [kN]")});
        font(kBodySize);
        const auto curveRow = [&](const QString &name, const TTab_SilaMoment &curve) {
            const CurveSummary s = summary(curve);
            row(c, {name, kN(s.nMax), kN(s.nMin), kN(s.mMax), kN(s.nAtMMax)});
        };
        curveRow(tr("layout A"), v_.chart.layoutA);
        curveRow(tr("layout B"), v_.chart.layoutB);
        if (v_.fire) {
            curveRow(tr("fire, layout A"), v_.chart.fire[0]);
            curveRow(tr("fire, layout B"), v_.chart.fire[1]);
        }
        font(8);
        text(kMargin, tr("NRd,max: pure compression; NRd,min: the tension end of the curve; compression positive."));
        next();
        font(kBodySize);
    }

    void accuracy()
    {
        next(0.5);
        text(kMargin, QString::fromStdString(accuracyLine(v_.integration, gridX(), gridY(), translated)));
        next();
        paragraph(QString::fromStdString(integrationDescription(v_.integration, gridX(), gridY(), translated)));
    }

    // A picture of `drawn` points at the box's top left, at the chart's resolution, clipped to
    // the box and framed in grey; the text goes on below it.
    template <typename Draw>
    void framedPicture(const QRectF &box, const QSizeF &drawn, Draw draw)
    {
        const QSize pixels((drawn / kChartPointsPerPixel).toSize());
        p_.save();
        p_.setClipRect(box);
        p_.translate(box.topLeft());
        p_.scale(drawn.width() / pixels.width(), drawn.height() / pixels.height());
        Canvas canvas(p_, pixels);
        draw(canvas);
        p_.restore();
        p_.setPen(QPen(clGray, 0.5));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(box);
        y_ = box.bottom() + kLine;
        font(kBodySize);
    }

    void chart()
    {
        font(11, true);
        text(kMargin, tr("N-M interaction curves"));
        next(1.2);
        font(kBodySize);
        text(kMargin, QStringLiteral("N [kN]"));
        next(0.5);
        const QRectF box(kMargin, y_, kTextWidth, 470);
        // The chart leaves room inside the frame for the half of the value at its right edge
        // that the window cuts off, so that every axis value is printed whole.
        constexpr double kLastValueRoom = 14;
        framedPicture(box, QSizeF(box.width() - kLastValueRoom, box.height()), [&](Canvas &canvas) {
            ChartScale scale;
            paintChart(canvas, scale, chartWithLoadCases());
        });
        const QString mUnit = QStringLiteral("M [kNm]");
        p_.drawText(QPointF(box.right() - QFontMetricsF(p_.font()).horizontalAdvance(mUnit), y_), mUnit);
        text(kMargin, tr("Grid: every %1 kNm and %2 kN").arg(v_.chart.Skok_M).arg(v_.chart.Skok_N));
        next(1.5);
        legend();
    }

    // The section of layout B dimensioned, the strain diagram of both layouts at MRd of the
    // governing case beside it, and under a title its numbers in a column to the right.
    void sectionDrawing()
    {
        const double top = y_;
        const double drawingTop = top + 4;
        const double drawingHeight = kSectionDrawing - 4;
        const QSize surface(200, static_cast<int>(drawingHeight / kChartPointsPerPixel));
        const QRectF sectionBox(kMargin, drawingTop, surface.width() * kChartPointsPerPixel, drawingHeight);
        p_.save();
        p_.translate(sectionBox.topLeft());
        p_.scale(kChartPointsPerPixel, kChartPointsPerPixel);
        const QRect square = paintDimensionedSection(p_, surface, v_.section, true, sectionDimensions());
        p_.restore();

        // The diagram's rows of the section's edges are the drawing's.
        const SectionMapping map(v_.section.R, square.width(), square.height());
        const std::optional<std::size_t> governing = governingCase();
        std::array<std::optional<StrainState>, 2> states;
        if (governing)
            for (int layout = 0; layout < 2; ++layout)
                states[static_cast<std::size_t>(layout)] = strainStateAtMRd(
                    layout == 0 ? v_.curves.A : v_.curves.B, checks_[*governing].resolved.NEd,
                    {2 * v_.section.R, v_.section.Rc, v_.section.n, layout == 1, in(Field::fck)});
        constexpr double kDiagramWidth = 80;
        const QRectF diagramBox(sectionBox.right() + 8, drawingTop, kDiagramWidth, drawingHeight);
        p_.save();
        p_.translate(diagramBox.topLeft());
        p_.scale(kChartPointsPerPixel, kChartPointsPerPixel);
        {
            Canvas canvas(p_, (diagramBox.size() / kChartPointsPerPixel).toSize());
            paintStrainDiagram(canvas, static_cast<int>(map.row(v_.section.R)), static_cast<int>(map.row(-v_.section.R)),
                               2 * v_.section.R, states);
        }
        p_.restore();

        font(kBodySize, true);
        y_ = drawingTop + p_.fontMetrics().ascent();
        const double left = diagramBox.right() + 10;
        paragraphAt(left, tr("Section and strain state at MRd"));
        font(8);
        for (const QString &line : strainLines(governing, states))
            paragraphAt(left, line);
        y_ = top + kSectionDrawing;
        font(kBodySize);
    }

    // The texts of the dimensioned section, numbers as the report writes them.
    SectionDimensions sectionDimensions() const
    {
        const BarSet bars = barsOfArea(static_cast<int>(in(Field::barCount)), in(Field::barArea), in(Field::cover));
        const double ring = in(Field::diameter) / 2 - in(Field::cover); // m, the bar centres' radius
        SectionDimensions d;
        d.diameter = QStringLiteral("D = %1 m").arg(num(in(Field::diameter)));
        d.cover = QStringLiteral("a = %1 m").arg(num(in(Field::cover)));
        d.clearCover = QStringLiteral("c = %1 mm").arg(num(clearCover_mm(bars.a_m, bars.phi_mm), 4));
        d.bars = QStringLiteral("%1 × φ%2").arg(bars.nb).arg(QString::fromStdString(formatFixed(bars.phi_mm, 0)));
        d.spacing = QStringLiteral("s = %1 mm").arg(num(clearBarDistance_mm(ring, bars.nb, bars.phi_mm), 4));
        if (v_.fire && v_.section.Rf < v_.section.R)
            d.fireDiameter = QStringLiteral("Dfi = %1 m").arg(num(v_.reducedDiameter));
        return d;
    }

    // The case with the largest η against the normal curves, the first of equal ones; none
    // without a checked case.
    std::optional<std::size_t> governingCase() const
    {
        std::optional<std::size_t> governing;
        for (std::size_t i = 0; i < checks_.size(); ++i)
            if (checks_[i].normal && (!governing || checks_[i].normal->eta > checks_[*governing].normal->eta))
                governing = i;
        return governing;
    }

    // What the dimensions' letters stand for, then the governing case's strains by layout.
    QStringList strainLines(std::optional<std::size_t> governing,
                            const std::array<std::optional<StrainState>, 2> &states) const
    {
        QStringList lines{tr("a: cover to the bar centres; c: clear cover; s: clear spacing of the bars")};
        if (!governing) {
            lines << tr("No load case with a verdict: no strain state.");
            return lines;
        }
        lines << tr("Governing case %1 (the largest η), NEd = %2 kN; strains in ‰, compression positive:")
                     .arg(caseNumber(*governing))
                     .arg(kN(checks_[*governing].resolved.NEd));
        const auto strain = [](double eps) { return QString::fromStdString(formatFixed(eps, 2)); };
        for (int layout = 0; layout < 2; ++layout) {
            const QString name = layout == 0 ? tr("layout A") : tr("layout B");
            const std::optional<StrainState> &s = states[static_cast<std::size_t>(layout)];
            if (!s) {
                lines << tr("%1: NEd beyond the curve, no MRd").arg(name);
                continue;
            }
            lines << tr("%1: MRd = %2 kNm, x = %3 m, εc = %4, εs = %5 (top bar), %6 (bottom bar)")
                         .arg(name, kN(s->MRd), QString::fromStdString(formatFixed(s->x, 3)), strain(s->epsTop),
                              strain(s->epsBarTop), strain(s->epsBarBottom));
        }
        return lines;
    }

    // The chart with the user's load cases marked, named as in the table.
    ChartValue chartWithLoadCases() const
    {
        ChartValue chart = v_.chart;
        chart.curvesNote = curvesNote(v_.integration, gridX(), gridY(), translated);
        const std::size_t first = designPointShown() ? 1 : 0;
        if (!checks_.empty())
            chart.loadCases = columnCaseMarkers(std::span(cases_).subspan(first), std::span(checks_).subspan(first),
                                                hasMember());
        return chart;
    }

    void legend()
    {
        const auto entry = [&](const QColor &colour, const QString &caption) {
            p_.setPen(QPen(colour, 2));
            p_.drawLine(QPointF(kMargin, y_ - 3), QPointF(kMargin + 24, y_ - 3));
            font(kBodySize);
            text(kMargin + 32, caption);
            next();
        };
        entry(clGreen, tr("layout A: the two top bars symmetric about the vertical axis"));
        entry(clBlue, tr("layout B: a bar at the top"));
        if (v_.fire)
            entry(clRed, tr("fire: the section reduced by the fire depth (layouts A and B)"));
        if (v_.chart.designPoint) {
            p_.setPen(QPen(clBlack, 1));
            p_.setBrush(clGreen);
            p_.drawEllipse(QPointF(kMargin + 12, y_ - 3), 4, 4);
            p_.setBrush(Qt::NoBrush);
            font(kBodySize);
            text(kMargin + 32, tr("design point (MEd, NEd)"));
            next();
        }
        if (!rq_.loadCases.empty()) {
            p_.setPen(QPen(clBlack, 1));
            p_.setBrush(clLoadCaseHolds);
            p_.drawEllipse(QPointF(kMargin + 6, y_ - 3), 4, 4);
            p_.setBrush(clLoadCaseFails);
            p_.drawRect(QRectF(kMargin + 14, y_ - 7, 8, 8));
            p_.setBrush(Qt::NoBrush);
            font(kBodySize);
            text(kMargin + 32, tr("load cases: a circle holds, a square fails"));
            next();
        }
    }

    QString designPointName() const { return tr("design point from the fields"); }

    // The design point of the fields is a case of the report only when the chart shows it,
    // which "Pokaż (NEd, MEd)" asks for: typed values alone are no case anybody meant.
    bool designPointShown() const { return rq_.designPoint && v_.chart.designPoint; }

    // A case's number in the tables: the design point is 0, the load cases count from 1.
    int caseNumber(std::size_t i) const { return static_cast<int>(i) + (designPointShown() ? 0 : 1); }

    bool hasMember() const { return member_.problems.empty() && member_.member.l0 > 0; }

    // A new page when this one has not `lines` lines left; `onNewPage` then begins it.
    void room(int lines, const std::function<void()> &onNewPage = {})
    {
        if (y_ > kPageHeight - kMargin - lines * kLine) {
            newPage();
            if (onNewPage)
                onNewPage();
        }
    }

    void newPage()
    {
        footer(page_++);
        writer_.newPage();
        y_ = kMargin;
    }

    // A paragraph of its own, on a new page when this one is full.
    void breakingLine(const QString &s)
    {
        room(1);
        paragraph(s);
    }

    // The member data of the column check, when there is a member or a field the check
    // cannot take, and with fire curves how the fire check takes the cases.
    void memberData()
    {
        if (cases_.empty() || (!hasMember() && member_.problems.empty() && !v_.fire))
            return;
        heading(tr("Column (EN 1992-1-1 5.8)"));
        font(8);
        if (hasMember() || !member_.problems.empty())
            for (const std::string &line : memberDataLines(member_.member, translated))
                breakingLine(QString::fromStdString(line));
        for (const std::string &line : memberProblemLines(member_.problems, translated))
            breakingLine(QString::fromStdString(line));
        if (v_.fire)
            breakingLine(tr("Fire: a first-order check (no imperfection, no second-order effects) with NEd,fi, "
                            "MEd,fi; where not typed: ηfi · NEd and ηfi · M02, ηfi = %1")
                             .arg(QString::fromStdString(formatGeneral(member_.member.etaFi))));
        font(kBodySize);
    }

    // Under the general method, the moment–curvature curves of the governing case (the
    // largest ηgeneral, the first of equal ones) at its NEd, as the load-case window's chart
    // draws them.
    void momentCurvature()
    {
        constexpr double kHeight = 330; // points
        if (!hasMember() || checks_.empty() || !checks_.front().general)
            return;
        std::size_t governing = 0;
        for (std::size_t i = 1; i < checks_.size(); ++i)
            if (checks_[i].general->eta > checks_[governing].general->eta)
                governing = i;
        LoadCase loadCase = cases_[governing];
        if (designPointShown() && governing == 0)
            loadCase.name = designPointName().toStdString();
        const CaseMomentCurvature chart = caseMomentCurvature(rq_.section, member_.member, loadCase, checks_[governing],
                                                              v_.integration);
        room(static_cast<int>(kHeight / kLine) + 4);
        heading(tr("Moment–curvature of the governing case (no. %1, the largest ηgeneral)").arg(caseNumber(governing)));
        const QRectF box(kMargin, y_, kTextWidth, kHeight);
        framedPicture(box, box.size(), [&](Canvas &canvas) { paintMomentCurvature(canvas, chart, loadCase.name); });
    }

    // The detailing rules of the section with their numbers, with the column check: As,min
    // takes the largest compressive NEd of the cases. (A section check keeps its two pages.)
    void detailingRules()
    {
        if (cases_.empty() || !hasMember())
            return;
        const ColumnSection &section = rq_.section;
        const DetailingChecks checks = checkDetailing({section.D, section.fyd, largestCompression_kN(cases_)},
                                                      barsOfArea(section.nb, section.A0, section.a), member_.detailing);
        room(8);
        heading(tr("Detailing rules (EN 1992-1-1)"));
        font(8);
        const QList<double> columns{0, 230, 300, 380};
        for (const DetailingCheck &check : checks) {
            const auto amount = [&](double value) {
                return QString::fromStdString(detailingAmount(value, check.unit, translated));
            };
            font(8, !check.holds);
            row(columns,
                {QString::fromStdString(detailingRuleText(check.rule, translated)), amount(check.value),
                 (check.kind == LimitKind::AtLeast ? QStringLiteral("≥ ") : QStringLiteral("≤ ")) + amount(check.limit),
                 check.holds ? tr("holds") : tr("fails")});
        }
        font(kBodySize);
    }

    // The reinforcement search of the request: its settings, the line above its table and
    // the table as the search's window shows them, the header repeated on further pages.
    void reinforcementDesign()
    {
        if (!rq_.search)
            return;
        const ReportedSearch &search = *rq_.search;
        room(8);
        heading(tr("Reinforcement design"));
        font(8);
        for (const std::string &line :
             searchSettingsLines(search.settings, search.integration, gridX(), gridY(), translated))
            breakingLine(QString::fromStdString(line));
        next(0.3);
        breakingLine(QString::fromStdString(searchSummary(search.result, translated)));
        next(0.3);
        const QList<double> columns{0, 40, 85, 135, 180, 230, 400};
        const double governingWidth = columns[6] - columns[5] - 6;
        const auto header = [&] {
            font(8, true);
            QStringList cells;
            for (const std::string &caption : searchColumnCaptions(translated))
                cells << QString::fromStdString(caption);
            row(columns, cells);
            font(8);
        };
        room(2);
        header();
        for (const std::size_t k : searchTableRows(search.result)) {
            room(1, header);
            const CandidateOutcome &candidate = search.result.candidates[k];
            QStringList cells;
            for (const std::string &cell : searchRowCells(candidate, search.cases, translated))
                cells << QString::fromStdString(cell);
            font(8, !candidate.passes());
            cells[5] = QFontMetricsF(p_.font()).elidedText(cells[5], Qt::ElideRight, governingWidth);
            row(columns, cells);
        }
        font(kBodySize);
    }

    // The appendix, with a member: the whole derivation of every case, the one with the
    // largest η first, each block whole on one page. Beyond kAllDerivations cases, the
    // governing one and the kLargestDerivations others with the highest η, and a line saying
    // how many are left out and where they all are.
    void derivations()
    {
        constexpr std::size_t kAllDerivations = 200;
        constexpr std::size_t kLargestDerivations = 50;
        if (!hasMember() || checks_.empty())
            return;
        const auto eta = [&](std::size_t i) {
            return checks_[i].normal ? checks_[i].normal->eta : -std::numeric_limits<double>::infinity();
        };
        std::vector<std::size_t> order(checks_.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        // The largest η first; equal ones, and those with no verdict, in the table's order.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return eta(a) > eta(b); });
        const std::size_t governing = order.front();
        if (order.size() > kAllDerivations)
            order.resize(1 + kLargestDerivations);
        std::sort(order.begin() + 1, order.end());
        newPage();
        heading(tr("Appendix: the derivation of the load cases"));
        if (order.size() < checks_.size())
            paragraph(tr("The derivations of the case with the largest η and of the %1 other cases with the highest η; "
                         "%2 cases are left out here. The check table of the command line "
                         "(zerwinta-cli --loads or --check) holds them all.")
                          .arg(kLargestDerivations)
                          .arg(checks_.size() - order.size()));
        for (const std::size_t i : order) {
            LoadCase loadCase = cases_[i];
            if (designPointShown() && i == 0)
                loadCase.name = designPointName().toStdString(); // named as its row
            const QString title = i == governing && checks_[i].normal
                                      ? tr("Derivation for the case with the largest η (no. %1)")
                                      : tr("Derivation for case no. %1");
            QStringList lines;
            for (const std::string &line :
                 columnDerivation(rq_.section, member_.member, loadCase, checks_[i], translated, v_.integration))
                lines << QString::fromStdString(line);
            block(title.arg(caseNumber(i)), lines);
        }
    }

    // A block of wrapped lines in the body's type under a bold title, whole on one page: on a
    // new page when the rest of this one cannot hold it (a block longer than a page flows on).
    void block(const QString &title, const QStringList &lines)
    {
        font(kBodySize);
        // The title's and the page foot's share of lines beside the lines themselves.
        double height = 2.5 * kLine;
        for (const QString &line : lines)
            height += p_.boundingRect(QRectF(kMargin, 0, kTextWidth, kPageHeight), Qt::TextWordWrap, line).height();
        if (y_ + height > kPageHeight - kMargin && height <= kPageHeight - 2 * kMargin - kLine)
            newPage();
        next(0.5);
        font(kBodySize, true);
        breakingLine(title);
        font(kBodySize);
        for (const QString &line : lines)
            breakingLine(line);
    }

    // A column of a table: its header and a cell for each row; a cell wider than `widest`
    // points is cut with "…".
    struct TableColumn {
        QString header;
        QStringList cells;
        double widest = kTextWidth;
        bool withNext = false; // kept in one table with the next column (η and its verdict)
    };

    // A table of rows as wide as the page allows: the columns that do not fit continue in a
    // further table below, which repeats the first `keys` columns, so no header ever runs
    // into its neighbour at any number of columns. Each table continues on further pages,
    // its header repeated; the rows of `bold` in bold type.
    void table(std::vector<TableColumn> columns, std::size_t keys, const std::vector<bool> &bold)
    {
        constexpr double kGap = 9; // points between columns
        font(8, true);
        const QFontMetricsF metrics(p_.font());
        std::vector<double> widths;
        for (TableColumn &column : columns) {
            double width = metrics.horizontalAdvance(column.header);
            for (QString &cell : column.cells) {
                cell = metrics.elidedText(cell, Qt::ElideRight, column.widest);
                width = std::max(width, metrics.horizontalAdvance(cell));
            }
            widths.push_back(width + kGap);
        }
        std::vector<std::vector<std::size_t>> parts;
        double used = kTextWidth;
        for (std::size_t j = keys; j < columns.size();) {
            std::size_t end = j + 1;
            while (end < columns.size() && columns[end - 1].withNext)
                ++end;
            const double width = std::accumulate(widths.begin() + static_cast<std::ptrdiff_t>(j),
                                                 widths.begin() + static_cast<std::ptrdiff_t>(end), 0.0);
            if (used + width > kTextWidth + kGap) {
                parts.emplace_back();
                used = 0;
                for (std::size_t k = 0; k < keys; ++k) {
                    parts.back().push_back(k);
                    used += widths[k];
                }
            }
            for (; j < end; ++j)
                parts.back().push_back(j);
            used += width;
        }
        for (std::size_t part = 0; part < parts.size(); ++part) {
            QList<double> left;
            double x = 0;
            for (const std::size_t j : parts[part]) {
                left << x;
                x += widths[j];
            }
            const auto header = [&] {
                font(8, true);
                QStringList cells;
                for (const std::size_t j : parts[part])
                    cells << columns[j].header;
                row(left, cells);
            };
            if (part > 0)
                next(0.5);
            room(2);
            header();
            for (std::size_t i = 0; i < bold.size(); ++i) {
                room(1, header);
                QStringList cells;
                for (const std::size_t j : parts[part])
                    cells << columns[j].cells[static_cast<qsizetype>(i)];
                font(8, bold[i]);
                row(left, cells);
            }
        }
        font(kBodySize);
    }

    // The design check: the design point and the load cases with every input they may have,
    // MRd at NEd, η and the verdict, against the normal curves and, when computed, the fire
    // curves; with a member λ, λlim and the design moment too.
    void loadCaseTable()
    {
        const std::vector<LoadCase> &cases = cases_;
        if (cases.empty())
            return;
        const bool member = hasMember();
        // After the member data: the heading not alone at the foot of a page.
        if (member)
            room(4);
        heading(tr("Load cases (N in kN, M in kNm)"));
        const auto verdict = [&](bool holds) { return holds ? tr("holds") : tr("fails"); };
        const auto fixed = [](double value, int decimals) {
            return QString::fromStdString(formatFixed(value, decimals));
        };
        const auto optional = [&](const std::optional<double> &value) { return value ? fixed(*value, 1) : QString(); };
        const auto capacity = [&](const std::optional<double> &MRd) {
            return MRd ? fixed(*MRd, 1) : QStringLiteral("—");
        };
        const auto slenderness = [&](const std::optional<double> &value) {
            return value ? fixed(*value, 2) : QString();
        };
        // Rounded up, so that a failing case never reads 1,000.
        const auto utilisation = [](double eta) {
            return std::isinf(eta) ? QStringLiteral("∞") : QString::fromStdString(formatFixedUp(eta, 3));
        };
        const QString none = QStringLiteral("—");
        QStringList headers{tr("no."), tr("name"), "NEd", "MEd"};
        if (member)
            headers << QStringLiteral("λ") << QStringLiteral("λlim") << "MEd,d";
        headers << "MRd A" << "MRd B" << QStringLiteral("η") << tr("verdict");
        // Each input beyond NEd, MEd that a case of the report has, blank for the cases without it.
        std::vector<std::optional<double> LoadCase::*> inputs;
        for (const OptionalCaseInput &input : kOptionalCaseInputs)
            if (std::ranges::any_of(cases, [&](const LoadCase &c) { return (c.*input.value).has_value(); })) {
                inputs.push_back(input.value);
                headers << QString::fromUtf8(input.name.data(), static_cast<qsizetype>(input.name.size()))
                               .replace(u'_', u','); // "NEd_fi" of the files is NEd,fi
            }
        if (v_.fire)
            headers << tr("η fire") << tr("verdict fire");
        std::vector<TableColumn> columns;
        for (const QString &header : headers)
            columns.push_back({header, {}, kTextWidth});
        columns[1].widest = 140; // points, a long name cut
        // Each utilisation with its verdict.
        for (TableColumn &column : columns)
            column.withNext = column.header == QStringLiteral("η") || column.header == tr("η fire");
        std::vector<bool> bold;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const LoadCase &c = cases[i];
            const bool designRow = designPointShown() && i == 0;
            const ColumnCaseCheck *check = checks_.empty() ? nullptr : &checks_[i];
            const bool normal = check && check->normal;
            QStringList cells{QString::number(caseNumber(i)),
                              designRow ? designPointName() : QString::fromStdString(c.name), fixed(c.NEd, 1),
                              fixed(c.MEd, 1)};
            if (member)
                cells << slenderness(check->lambda) << slenderness(check->lambdaLim)
                      << (check->MEdd ? fixed(*check->MEdd, 1) : none);
            cells << (check ? capacity(check->MRdA) : none) << (check ? capacity(check->MRdB) : none)
                  << (normal ? utilisation(check->normal->eta) : none)
                  << (normal ? verdict(check->normal->holds) : tr("no verdict"));
            for (const auto input : inputs)
                cells << optional(c.*input);
            if (v_.fire) {
                const bool fire = check && check->fire;
                cells << (fire ? utilisation(check->fire->eta) : QString())
                      << (fire ? verdict(check->fire->holds) : QString());
            }
            for (std::size_t j = 0; j < columns.size(); ++j)
                columns[j].cells << cells[static_cast<qsizetype>(j)];
            bold.push_back(!check || check->verdict() != Verdict::Holds);
        }
        table(std::move(columns), 2, bold);
        // Under the table, the cases whose capacity the grid overstates.
        if (v_.exactCurves && !checks_.empty()) {
            const std::vector<ColumnCaseCheck> exact = checkColumnCases(rq_.section, member_.member, cases,
                                                                        *v_.exactCurves, v_.integration);
            font(8);
            for (std::size_t i = 0; i < cases.size(); ++i) {
                if (!gridErrorMatters(checks_[i], exact[i]))
                    continue;
                room(3);
                paragraph(tr("No. %1:").arg(caseNumber(i)) + u' '
                          + QString::fromStdString(gridErrorNote(checks_[i], exact[i], translated)));
            }
        }
        font(kBodySize);
    }

    void footer(int page)
    {
        font(8);
        const double y = kPageHeight - kMargin / 2;
        p_.setPen(QPen(clGray, 0.5));
        p_.drawLine(QPointF(kMargin, y - 10), QPointF(kPageWidth - kMargin, y - 10));
        p_.setPen(Qt::black);
        p_.drawText(QPointF(kMargin, y), QStringLiteral("Zerwinta ") + QStringLiteral(ZERWINTA_VERSION) + " · "
                                             + rq_.created.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
        const QString number = tr("page %1 of %2").arg(page).arg(pages_);
        p_.drawText(QPointF(kPageWidth - kMargin - QFontMetricsF(p_.font()).horizontalAdvance(number), y), number);
    }

    QPdfWriter &writer_;
    QPainter p_;
    const ReportValue &v_;
    const ReportRequest &rq_;
    const int pages_;
    const MemberReading member_ = readMember(rq_.member);
    std::vector<LoadCase> cases_;         // the design point of the request, if any, then its load cases
    std::vector<ColumnCaseCheck> checks_; // empty when a member field gives no verdict
    int page_ = 2;                        // the page being written once page 1 is done
    double y_ = kMargin;
};

QByteArray composeReport(const ReportValue &value, const ReportRequest &request, int pages, int *written)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Zerwinta"));
        writer.setTitle(QCoreApplication::translate("zw::ReportWriter", "Calculation report"));
        writer.setResolution(kDpi);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        *written = ReportWriter(writer, value, request, pages).write();
    }
    return bytes;
}

} // namespace

QByteArray reportPdf(const ReportValue &value, const ReportRequest &request)
{
    // Two pages unless a long table of load cases takes more: then the report is written
    // twice, the second time with the footers naming the count the first one gave.
    int pages = 0;
    QByteArray bytes = composeReport(value, request, 2, &pages);
    if (pages != 2)
        bytes = composeReport(value, request, pages, &pages);
    return bytes;
}

void writeReport(const QString &fileName, const ReportValue &value, const ReportRequest &request)
{
    saveFileContents(fileName, reportPdf(value, request));
}

} // namespace zw
