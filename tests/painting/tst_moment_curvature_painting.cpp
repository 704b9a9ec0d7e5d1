// The moment–curvature picture of values no calculation should give: numbers that are not
// numbers stop it with the arithmetic's message, huge ones draw in bounded time, and the
// grid's values cover the range whatever its size.

#include "painting/moment_curvature_painting.h"
#include "platform/numbers/errors.h"
#include "platform/qt/canvas.h"

#include "rgb_support.h"

#include <QImage>
#include <QTest>

#include <cmath>
#include <limits>

using namespace zw;

namespace {

// A curve of layout A through the points (κ, M), ending at εcu1'.
CaseMomentCurvature chartThrough(std::initializer_list<std::pair<double, double>> points,
                                 std::optional<double> marked = std::nullopt)
{
    CaseMomentCurvature chart;
    MomentCurvature &curve = chart.curves[0];
    for (const auto &[kappa, M] : points)
        curve.points.push_back({kappa, M, 0});
    curve.end = CurveEnd::UltimateStrain;
    chart.M = marked;
    return chart;
}

} // namespace

Q_DECLARE_METATYPE(zw::CaseMomentCurvature)

class tst_MomentCurvaturePainting : public QObject {
    Q_OBJECT

private slots:
    void notANumberStops_data()
    {
        QTest::addColumn<CaseMomentCurvature>("chart");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("κ not a number") << chartThrough({{0, 0}, {nan, 10}});
        QTest::newRow("M infinite") << chartThrough({{0, 0}, {1, inf}});
        QTest::newRow("marked moment not a number") << chartThrough({{0, 0}, {1, 10}}, nan);
        QTest::newRow("range beyond a drawing") << chartThrough({{0, -1.7e308}, {1, 1.7e308}});
    }

    void notANumberStops()
    {
        QFETCH(CaseMomentCurvature, chart);
        QImage image(400, 300, QImage::Format_RGB32);
        Canvas canvas(image);
        QVERIFY_THROWS_EXCEPTION(FloatingPointError, paintMomentCurvature(canvas, chart, "K"));
    }

    // The axes' ranges are whole grid steps around the curve, from κ = 0 and M = 0: a curve
    // to (8; 180) kNm gets steps of 2 1/km and 50 kNm (the first of 1, 2, 5 times a power of
    // ten giving at most six steps), κ to 8 and M to 200 (180 · 1,05 = 189 rounded up); a
    // curve at 1e12 kNm draws too.
    void rangeAroundTheCurve_data()
    {
        QTest::addColumn<CaseMomentCurvature>("chart");
        QTest::addColumn<double>("kappaTo");
        QTest::addColumn<double>("MFrom");
        QTest::addColumn<double>("MTo");
        QTest::newRow("usual") << chartThrough({{0, 0}, {4, 150}, {8, 180}}) << 8.0 << 0.0 << 200.0;
        QTest::newRow("marked above the curve") << chartThrough({{0, 0}, {8, 180}}, 290.0) << 8.0 << 0.0 << 350.0;
        QTest::newRow("negative moments") << chartThrough({{0, -30}, {3, 12}}) << 3.0 << -30.0 << 20.0;
        QTest::newRow("huge") << chartThrough({{0, 0}, {1e12, 1e12}}) << 1e12 << 0.0 << 1.2e12;
    }

    void rangeAroundTheCurve()
    {
        QFETCH(CaseMomentCurvature, chart);
        QImage image(640, 480, QImage::Format_RGB32);
        Canvas canvas(image);
        const MomentCurvatureFrame frame = paintMomentCurvature(canvas, chart, "K");
        QFETCH(double, kappaTo);
        QFETCH(double, MFrom);
        QFETCH(double, MTo);
        QVERIFY2(std::fabs(frame.kappaTo - kappaTo) <= 1e-9 * kappaTo, qPrintable(QString::number(frame.kappaTo)));
        QVERIFY2(std::fabs(frame.MFrom - MFrom) <= 1e-9 * std::fabs(MTo), qPrintable(QString::number(frame.MFrom)));
        QVERIFY2(std::fabs(frame.MTo - MTo) <= 1e-9 * MTo, qPrintable(QString::number(frame.MTo)));
        // The curve's end lies in the picture, in layout A's green.
        const CurvePoint &end = chart.curves[0].points.back();
        const QPoint at = frame.at(end.kappa, end.M);
        QVERIFY(frame.plot.adjusted(-1, -1, 1, 1).contains(at));
        int green = 0;
        for (int y = at.y() - 2; y <= at.y() + 2; ++y)
            for (int x = at.x() - 2; x <= at.x() + 2; ++x)
                green += image.valid(x, y) && image.pixel(x, y) == test::kGreen;
        QVERIFY(green > 0);
    }
};

QTEST_MAIN(tst_MomentCurvaturePainting)
#include "tst_moment_curvature_painting.moc"
