// zerwinta-cli's --exact, --net and --accuracy, run as a user runs them: the curves,
// the fire curves and the chart of the chosen integration, and the grid's differences
// from the exact curves.

#include "analysis/section/calculation_run.h"
#include "analysis/section/chart_value.h"
#include "analysis/section/integration_options.h"
#include "cli_run_support.h"
#include "field_names_support.h"
#include "files/results_export.h"
#include "files/text_fields_host.h"
#include "files_support.h"
#include "input_files_support.h"
#include "painting/chart_painting.h"
#include "platform/qt/translations.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace zw;
using zw::test::Run;
using zw::test::runCli;

namespace {

// "Obliczenia" in the window with these options, the grid and the fire depth typed in.
CalculationResults calculate(IntegrationOptions options, const QString &depth, int grid = 0)
{
    // The fire depth is typed for every call, "0" included, so the fields here match the input
    // file the program is given. The grid fields are typed only for a positive count.
    test::FieldTexts texts{{test::controlOf(Field::fireDepth), depth}};
    // A grid of 0 leaves both fields at their start values. One number fills both fields, so 20
    // means 20 x 20.
    if (grid > 0)
        texts << qMakePair(test::controlOf(Field::gridX), QString::number(grid))
              << qMakePair(test::controlOf(Field::gridY), QString::number(grid));
    return test::calculateDirectly(texts, options);
}

// The four curves of the results, the fire curves empty without a fire depth.
std::array<TTab_SilaMoment, 4> allCurves(const CalculationResults &results)
{
    // The order A, B, fire A, fire B is relied on below: accuracyOfTheGrid pairs index c with the
    // c-th name and the c-th line of the output.
    const std::array<TTab_SilaMoment, 2> fire = results.curves.fire.value_or(std::array<TTab_SilaMoment, 2>{});
    return {results.curves.A, results.curves.B, fire[0], fire[1]};
}

} // namespace

// Each comparison has two sides: the built program run on an input file, and the same calculation
// made in this process through calculate(). The texts typed there and the file written here must
// therefore describe the same section.
class tst_ZerwintaCliIntegration : public QObject {
    Q_OBJECT

private slots:
    // The command line speaks Polish without --lang; the charts compared are drawn so.
    void initTestCase()
    {
        // A failure in initTestCase makes QTest skip the other tests, so a program that has not
        // been built gives one clear message instead of a failure in every row.
        QVERIFY2(QFile::exists(ZERWINTA_CLI_PATH), "build zerwinta-cli first");
        installLanguage(0);
    }

    void helpNamesTheOptions()
    {
        const Run run = runCli({"--lang", "en", "--help"});
        QCOMPARE(run.exitCode, 0);
        for (const char *part : {"--exact", "--net", "--accuracy", "Gauss-Legendre", "net section"})
            QVERIFY2(run.out.contains(part), part);
    }

    void curvesOfTheChosenIntegration_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<bool>("net");
        QTest::addColumn<QString>("depth");
        QTest::newRow("--exact") << QStringList{"--exact"} << true << false << "0";
        QTest::newRow("--net") << QStringList{"--net"} << false << true << "0";
        // The depth is written with a decimal comma, as the input file has it. Anything but "0"
        // also turns on the comparison of the fire curves.
        QTest::newRow("--exact --net, fire") << QStringList{"--exact", "--net"} << true << true << "0,03";
    }

    void curvesOfTheChosenIntegration()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, exact);
        QFETCH(bool, net);
        QFETCH(QString, depth);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString input = dir.filePath("dane.txt"), fire = dir.filePath("pozar.txt");
        const QString png = dir.filePath("wykres.png");
        // The 0 after the first 200 is the fire depth. For "0,03" the two lines become 200 and
        // 0,03; for "0" the file stays as it was.
        test::writeBytes(input,
                         QByteArray(test::kStartTextFile).replace("200\r\n0\r\n", "200\r\n" + depth.toUtf8() + "\r\n"));
        const bool withFire = depth != "0";
        if (withFire)
            options << "--fire-output" << fire;
        const Run run = runCli(options << "--chart" << png << input);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));

        // The plain grid result is calculated just to be different: it shows below that the option
        // had an effect.
        const CalculationResults onGrid = calculate({false, false}, depth);
        const QByteArray grid = formatResults(onGrid.curves.A, onGrid.curves.B);
        const CalculationResults chosen = calculate({exact, net}, depth);
        QCOMPARE(run.out, formatResults(chosen.curves.A, chosen.curves.B));
        // If the program ignored the option, its output would be the grid's text. This also keeps
        // the comparison above from passing merely because both integrations print the same
        // digits.
        QVERIFY(run.out != grid);
        if (withFire)
            QCOMPARE(test::readBytes(fire), formatResults((*chosen.curves.fire)[0], (*chosen.curves.fire)[1]));
        // QImage compares the pixel format as well as the pixels, and a PNG may load in another
        // format than the one it was drawn in, hence the conversion first.
        QVERIFY(QImage(png).convertToFormat(QImage::Format_RGB32)
                == renderChart(QSize(482, 460), chartValue(chosen, translated)));
    }

    // Each line names a curve and gives the largest |grid − exact| of N and of M, the
    // exact curve's largest value and the entry, as computed here entry by entry.
    void accuracyOfTheGrid_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("depth");
        QTest::addColumn<int>("grid");
        // Grid 0 means that neither side is given a grid; the first line of the output must then
        // name 50 x 100.
        QTest::newRow("start values") << QStringList{} << "0" << 0;
        // The last column repeats the 20 of the options for the calculation in this process; the
        // two must be changed together.
        QTest::newRow("net, 20 x 20, fire") << QStringList{"--net", "--grid-x", "20", "--grid-y", "20"} << "0,05" << 20;
    }

    void accuracyOfTheGrid()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, depth);
        QFETCH(int, grid);
        const bool net = options.contains("--net");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString input = dir.filePath("dane.txt"), output = dir.filePath("wyniki.txt");
        const QString png = dir.filePath("wykres.png");
        test::writeBytes(input,
                         QByteArray(test::kStartTextFile).replace("200\r\n0\r\n", "200\r\n" + depth.toUtf8() + "\r\n"));
        // With -o the curves go to a file, which leaves standard output to the lines of
        // --accuracy.
        const Run run = runCli(options << "--accuracy"
                                       << "-o" << output << "--chart" << png << input);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));

        // Both calculations get the same section choice, depth and grid, so what differs between
        // them is the integration alone.
        const CalculationResults onGrid = calculate({false, net}, depth, grid);
        const std::array<TTab_SilaMoment, 4> gridCurves = allCurves(onGrid);
        // The other outputs are those of the grid, as without --accuracy.
        QCOMPARE(test::readBytes(output), formatResults(onGrid.curves.A, onGrid.curves.B));
        QVERIFY(QImage(png).convertToFormat(QImage::Format_RGB32)
                == renderChart(QSize(482, 460), chartValue(onGrid, translated)));
        const std::array<TTab_SilaMoment, 4> exactCurves = allCurves(calculate({true, net}, depth, grid));

        const QStringList lines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
        // One heading and a line per curve: 3 lines without a fire depth, 5 with one.
        const int curves = depth == "0" ? 2 : 4;
        QCOMPARE(lines.size(), 1 + curves);
        QVERIFY2(lines[0].startsWith(QStringLiteral("Grid %1 x %2 (%3 section) against the exact integration")
                                         .arg(grid ? grid : 50)
                                         .arg(grid ? grid : 100)
                                         .arg(net ? "net" : "gross")),
                 qPrintable(lines[0]));
        const QStringList names{"layout A", "layout B", "fire, layout A", "fire, layout B"};
        // Group 1 is the name. Groups 2 to 5 are the difference, percentage, largest value and
        // entry for N, and groups 6 to 9 the same for M. The difference must carry a sign, +
        // included. The x after the entry is matched for its form but not captured.
        static const QRegularExpression pattern(
            R"(^(.+): N ([-+]\d+,\d{3}) kN \((\d+,\d{4}) % of (\d+,\d{3}) kN\) at entry (\d+) \(x = [\d,]+ D\); )"
            R"(M ([-+]\d+,\d{3}) kNm \((\d+,\d{4}) % of (\d+,\d{3}) kNm\) at entry (\d+) \(x = [\d,]+ D\)$)");
        const auto number = [](const QString &text) { return QString(text).replace(',', '.').toDouble(); };
        for (int c = 0; c < curves; ++c) {
            const auto match = pattern.match(lines[1 + c]);
            QVERIFY2(match.hasMatch(), qPrintable(lines[1 + c]));
            QCOMPARE(match.captured(1), names[c]);
            for (int quantity = 0; quantity < 2; ++quantity) {
                double largest = 0, worst = 0;
                int entry = 0;
                for (std::size_t i = 0; i < 129; ++i) {
                    const auto &g = gridCurves[c][i];
                    const auto &e = exactCurves[c][i];
                    const double value = quantity == 0 ? e.N : e.M;
                    const double difference = (quantity == 0 ? g.N : g.M) - value;
                    largest = std::max(largest, std::fabs(value));
                    // The strict comparison keeps the first of several equal differences, which
                    // decides the entry expected. The sign of the worst difference is kept because
                    // the line prints it.
                    if (std::fabs(difference) > std::fabs(worst)) {
                        worst = difference;
                        entry = static_cast<int>(i);
                    }
                }
                // The first group of the quantity: 2 for N and 6 for M, with the other three
                // following it.
                const int at = 2 + 4 * quantity;
                // The tolerance is half a unit of the last printed decimal: 0.0005 for the three
                // decimals of a force or moment, and 0.00005 for the four of the percentage.
                QVERIFY2(std::fabs(number(match.captured(at)) - worst) <= 0.0005, qPrintable(lines[1 + c]));
                QVERIFY2(std::fabs(number(match.captured(at + 1)) - std::fabs(worst) / largest * 100) <= 0.00005,
                         qPrintable(lines[1 + c]));
                QVERIFY2(std::fabs(number(match.captured(at + 2)) - largest) <= 0.0005, qPrintable(lines[1 + c]));
                QCOMPARE(match.captured(at + 3).toInt(), entry);
                // Two identical curves would agree with a line of zeros, so a real difference
                // between grid and exact integration is required.
                QVERIFY(worst != 0);
            }
        }
    }
};

QTEST_MAIN(tst_ZerwintaCliIntegration)
#include "tst_zerwinta_cli_integration.moc"
