// The chart names its curves in the top right corner when they are not the grid's over
// the gross section, in the window's language; otherwise it stays as it was.

#include "analysis/section/chart_value.h"
#include "painting/chart_painting.h"
#include "platform/qt/canvas.h"
#include "platform/qt/colours.h"

#include <QTest>

using namespace zw;

namespace {

const QSize kSize(482, 460);

// The results of a run over the start values' grid, with curves of a few points.
CalculationResults results;

void setComputedResults()
{
    results = {};
    results.extremes = {0, 100, -1000, 4000};
    results.inputs[Field::gridX] = 50;
    results.inputs[Field::gridY] = 100;
    results.inputs[Field::stepM] = 100;
    results.inputs[Field::stepN] = 1000;
    results.curves.A = {{0, -1000}, {100, 1500}, {0, 4000}};
    results.curves.B = {{0, -1000}, {80, 1500}, {0, 4000}};
}

} // namespace

class tst_ChartNote : public QObject {
    Q_OBJECT

private slots:
    void init() { setComputedResults(); }

    void noteInTopRightCorner_data()
    {
        QTest::addColumn<bool>("exact");
        QTest::addColumn<bool>("net");
        QTest::addColumn<QString>("note");
        QTest::newRow("exact") << true << false << QStringLiteral("exact integration");
        QTest::newRow("exact and net") << true << true << QStringLiteral("exact integration, net section");
        QTest::newRow("net on the grid") << false << true << QStringLiteral("grid 50 × 100, net section");
    }

    // The chart of the same curves without a note, with the note's text written over
    // its top right corner on white, 5 pixels in from both edges at 8 points; the note
    // speaks the language of the translator given.
    void noteInTopRightCorner()
    {
        QFETCH(bool, exact);
        QFETCH(bool, net);
        QFETCH(QString, note);
        QImage expected = renderChart(kSize, chartValue(results, inEnglish));
        {
            Canvas canvas(expected);
            canvas.setFontSize(8);
            canvas.setBrush(clWhite, BrushStyle::Solid);
            canvas.textOut(kSize.width() - 5 - canvas.textWidth(note), 5, note);
        }
        results.integration = {exact, net};
        const QImage image = renderChart(kSize, chartValue(results, inEnglish));
        const Translator inCapitals = [](const char *, const char *english) {
            return QString::fromUtf8(english).toUpper().toStdString();
        };
        QVERIFY(image != renderChart(kSize, chartValue(results, inCapitals)));
        QVERIFY(image == expected);
    }

    void noNoteWithoutCurves()
    {
        results.integration = {true, true};
        ChartValue outOfDate = chartValue(results);
        outOfDate.current = false;
        const QImage image = renderChart(kSize, outOfDate);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(image.pixel(x, y), qRgb(255, 255, 255));
    }
};

QTEST_MAIN(tst_ChartNote)
#include "tst_chart_note.moc"
