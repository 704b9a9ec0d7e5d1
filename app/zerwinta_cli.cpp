// zerwinta-cli: the interaction curves of an input data file, computed exactly as the
// desktop program computes them, written as the results export.

#include "app/cli_batch.h"
#include "files/batch_job.h"
#include "files/file_access.h"
#include "files/results_export.h"
#include "packaging/program_info.h"
#include "platform/numbers/errors.h"
#include "ui/painting/chart_painting.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

const char *const kDescription = R"help(
Computes the N-M interaction curves of a circular reinforced-concrete section at the
ultimate limit state, exactly as the Zerwinta desktop program does after loading INPUT
with "Wczytaj dane" and pressing "Obliczenia": two curves, for bar layout A (no bar at
the top, the ring turned by half a bar spacing) and bar layout B (a bar at the top).

INPUT is an input data file saved by Zerwinta, in either format, told apart by content:
a file whose first character after blanks is "<" is read as XML (root element
<dane_obwiednia>, elements sred, otul, fck, wsp, fyd, Es, glebokosc, fyd_pozar,
Es_pozar, liczba_pretow, pole_preta), any other as the text format (eleven lines in that
order, Windows-1250). The values are read as the program's fields read them: a leading
minus is dropped, a number is written with a decimal comma ("0,5"), a text that is not a
number takes the field's default, the number of bars is kept within 4 to 16, and a cover
larger than the radius becomes a tenth of the radius. Without INPUT the program's start
values are used: diameter 0,5 m, cover 0,05 m, fck 50 MPa, gamma_C 1,4, fyd 435 MPa,
Es 200 GPa, fire depth 0, 4 bars of 2,02 cm2.

Output: 129 lines "M_A; N_A; M_B; N_B" (kNm and kN, compression positive), one per
neutral-axis depth from nearly pure tension to pure compression, each number written
as "%8.3f" with a decimal comma, CR LF after every line: the file "Zapisz M-N" writes.
Output files are written only when the calculation succeeded, and either completely
or not at all.

--chart FILE.png draws the interaction chart as the chart window shows it after the
calculation, at --chart-size (the chart window's picture is 482x460 when it opens), with
the grid steps --step-m and --step-n, the fire curves when there is a fire depth, and the
design point of --ned and --med (numbers with a decimal comma) as after "Pokaż (NEd, MEd)".

--batch OUTDIR computes every INPUT given (one or more) in one command, shared out to
as many worker processes as the machine has cores, with the same options for each. Each
input's outputs go to OUTDIR (created if missing), named after the input without its last
suffix: the results to NAME_M-N.txt, or NAME followed by FILE of -o; with --fire-output
and --chart, FILE is likewise the ending of those files' names, so
"--batch wyniki --fire-output _pozar.txt --chart .png pal1.txt" writes wyniki/pal1_M-N.txt,
wyniki/pal1_pozar.txt and wyniki/pal1.png. Each file is exactly what a single run
writes. An input that fails is reported on standard error by its name, with nothing
written for it, and the others still run.

Exit status: 0 on success; 1 when the input cannot be read, the calculation fails (for
instance a fire depth larger than the radius) or an output cannot be written, with the
reason on standard error (with --batch: when any input failed); 2 for a mistake on the
command line.)help";

// A mistake on the command line.
struct UsageError : zw::Error {
    using zw::Error::Error;
};

// The command line's options; a new option is one more member here and in addTo().
struct Options {
    QCommandLineOption gridX{"grid-x",
                             "Grid columns across the diameter (podział X), a whole number of at least 1; "
                             "default 50.",
                             "N", "50"};
    QCommandLineOption gridY{"grid-y",
                             "Grid rows across the diameter (podział Y), a whole number of at least 1; "
                             "default 100.",
                             "N", "100"};
    QCommandLineOption output{{"o", "output"}, "Write the results to FILE instead of standard output.", "FILE"};
    QCommandLineOption fireOutput{"fire-output",
                                  "Also write the two fire curves (layout A, then B, the section reduced by the "
                                  "fire depth) to FILE, in the same format. Needs a fire depth greater than 0.",
                                  "FILE"};

    QCommandLineOption chart{"chart", "Draw the interaction chart into the PNG file FILE.", "FILE"};
    QCommandLineOption chartSize{"chart-size", "Size of the chart picture in pixels, WxH; default 482x460.", "WxH",
                                 "482x460"};
    QCommandLineOption stepM{"step-m", "Chart grid step of M in kNm (skok M), a whole number of at least 1; "
                                       "default 100.",
                             "N", "100"};
    QCommandLineOption stepN{"step-n", "Chart grid step of N in kN (skok N), a whole number of at least 1; "
                                       "default 1000.",
                             "N", "1000"};
    QCommandLineOption ned{"ned", "Design axial force NEd in kN for the chart's design point, e.g. 1500 or "
                                  "1500,5.",
                           "TEXT"};
    QCommandLineOption med{"med", "Design moment MEd in kNm for the chart's design point, e.g. 50 or 50,25.",
                           "TEXT"};
    QCommandLineOption batch{"batch", "Compute every INPUT given, writing each one's outputs to OUTDIR (see below).",
                             "OUTDIR"};
    // Set by --batch on the processes it starts: compute the inputs given here one by one.
    QCommandLineOption batchWorker = [] {
        QCommandLineOption option("batch-worker", "One share of a --batch run.");
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        return option;
    }();

    QList<QCommandLineOption> all() const
    {
        return {gridX, gridY, output, fireOutput, chart, chartSize, stepM, stepN, ned, med, batch, batchWorker};
    }
    void addTo(QCommandLineParser &parser) const { parser.addOptions(all()); }
};

std::int32_t positiveWholeNumber(const QCommandLineParser &parser, const QCommandLineOption &option)
{
    static const QRegularExpression digits("^[0-9]+$");
    const QString text = parser.value(option);
    bool inRange = false;
    const int value = text.toInt(&inRange);
    if (!digits.match(text).hasMatch() || !inRange || value < 1)
        throw UsageError(("--" + option.names().constLast() + ": '" + text +
                          "' is not a whole number from 1 to 2147483647").toStdString());
    return value;
}

zw::BatchJob jobFromCommandLine(const QCommandLineParser &parser, const Options &options)
{
    const QStringList inputs = parser.positionalArguments();
    if (inputs.size() > 1 && !parser.isSet(options.batch))
        throw UsageError("Only one input file may be given");
    zw::BatchJob job;
    job.inputFile = inputs.value(0);
    job.gridX = positiveWholeNumber(parser, options.gridX);
    job.gridY = positiveWholeNumber(parser, options.gridY);
    job.stepM = positiveWholeNumber(parser, options.stepM);
    job.stepN = positiveWholeNumber(parser, options.stepN);
    if (parser.isSet(options.ned))
        job.designN = parser.value(options.ned).toStdString();
    if (parser.isSet(options.med))
        job.designM = parser.value(options.med).toStdString();
    return job;
}

QSize chartSize(const QCommandLineParser &parser, const Options &options)
{
    static const QRegularExpression pattern("^([0-9]{1,5})x([0-9]{1,5})$");
    const QString text = parser.value(options.chartSize);
    const auto match = pattern.match(text);
    const QSize size = match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
    // The chart window cannot become smaller than this, and keeps 5 pixels to spare.
    if (size.width() < 20 || size.height() < 20 || size.width() > 10000 || size.height() > 10000)
        throw UsageError("--chart-size: '" + text.toStdString() + "' is not WxH with each from 20 to 10000");
    return size;
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw zw::FileError("Cannot encode the chart as PNG");
    return bytes;
}

void writeToStandardOutput(const QByteArray &bytes)
{
    if (std::fwrite(bytes.constData(), 1, bytes.size(), stdout) != static_cast<std::size_t>(bytes.size()) ||
        std::fflush(stdout) != 0)
        throw zw::FileError("Cannot write the results to standard output");
}

// Where one input set's outputs go; an empty path is an output not asked for, except the
// results, which then go to standard output.
struct OutputFiles {
    QString results, fire, chart;
};

void computeAndWrite(const zw::BatchJob &job, QSize size, const OutputFiles &files)
{
    zw::TextFieldsHost host;
    zw::BatchResults results;
    try {
        results = zw::runBatchJob(host, job);
    } catch (const zw::OutOfMemoryError &e) {
        throw zw::OutOfMemoryError("--grid-x " + std::to_string(job.gridX) + " --grid-y " +
                                   std::to_string(job.gridY) + ": " + e.what());
    }
    const bool wantFire = !files.fire.isEmpty();
    if (wantFire && !results.fire)
        throw zw::Error("--fire-output: no fire curves, the fire depth (glebokosc, " + std::string(zw::field::Glebokosc) +
                        " '" + host.text(zw::field::Glebokosc) + "') is not greater than 0");

    const QByteArray curves = zw::formatResults(results.layoutA, results.layoutB);
    const QByteArray chart = files.chart.isEmpty() ? QByteArray() : pngBytes(zw::renderChart(size));
    if (!files.chart.isEmpty())
        zw::saveFileContents(files.chart, chart);
    if (wantFire)
        zw::saveFileContents(files.fire, zw::formatResults((*results.fire)[0], (*results.fire)[1]));
    if (!files.results.isEmpty())
        zw::saveFileContents(files.results, curves);
    else
        writeToStandardOutput(curves);
}

// The value of an output option, or empty when it is not given.
QString valueIfSet(const QCommandLineParser &parser, const QCommandLineOption &option)
{
    return parser.isSet(option) ? parser.value(option) : QString();
}

int runBatch(const QCommandLineParser &parser, const Options &options, zw::BatchJob job, QSize size)
{
    const QString outDir = parser.value(options.batch);
    const QStringList inputs = parser.positionalArguments();
    if (inputs.isEmpty())
        throw UsageError("--batch: no input files given");
    const QString resultsEnding = parser.isSet(options.output) ? parser.value(options.output) : "_M-N.txt";
    const QString fireEnding = valueIfSet(parser, options.fireOutput);
    const QString chartEnding = valueIfSet(parser, options.chart);
    QStringList endings{resultsEnding};
    for (const QString &ending : {fireEnding, chartEnding})
        if (!ending.isEmpty())
            endings << ending;
    if (const QString clash = zw::cli::outputClash(outDir, inputs, endings); !clash.isEmpty())
        throw UsageError(clash.toStdString());
    if (!QDir().mkpath(outDir))
        throw zw::FileError("--batch: cannot create the folder " + zw::fileLabel(outDir));

    const int workers = static_cast<int>(std::min<qsizetype>(QThread::idealThreadCount(), inputs.size()));
    if (workers > 1 && !parser.isSet(options.batchWorker)) {
        QStringList arguments{"--batch-worker"};
        for (const QCommandLineOption &option : options.all())
            if (parser.isSet(option) && !option.valueName().isEmpty())
                arguments << "--" + option.names().constLast() + "=" + parser.value(option);
        return zw::cli::computeInWorkers(inputs, arguments, workers) ? 0 : kExitFailure;
    }
    const auto compute = [&](const QString &input) {
        job.inputFile = input;
        const auto output = [&](const QString &ending) {
            return ending.isEmpty() ? QString() : zw::cli::batchOutputPath(outDir, input, ending);
        };
        computeAndWrite(job, size, {output(resultsEnding), output(fireEnding), output(chartEnding)});
    };
    return zw::cli::computeEach(inputs, compute) ? 0 : kExitFailure;
}

int run(const QCommandLineParser &parser, const Options &options)
{
    const zw::BatchJob job = jobFromCommandLine(parser, options);
    const QSize size = chartSize(parser, options);
    if (parser.isSet(options.batch))
        return runBatch(parser, options, job, size);
    computeAndWrite(job, size,
                    {valueIfSet(parser, options.output), valueIfSet(parser, options.fireOutput),
                     valueIfSet(parser, options.chart)});
    return 0;
}

// Whether the command line asks for a chart, read before any application object exists.
bool wantsChart(int argc, char *argv[], const Options &options)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    options.addTo(parser);
    return parser.parse(arguments) && parser.isSet(options.chart);
}

} // namespace

int main(int argc, char *argv[])
{
    // The chart's texts need fonts, which need a GUI application; it never opens a window.
    // Without a chart the core application is enough and starts in a third of the time.
    // The toolkit's own notes about its environment are no business of a batch run's
    // standard error, which carries only our messages.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtFatalMsg || type == QtCriticalMsg)
            std::cerr << message.toStdString() << "\n";
    });
    const Options options;
    const std::unique_ptr<QCoreApplication> app = wantsChart(argc, argv, options)
        ? std::make_unique<QGuiApplication>(argc, argv)
        : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName("zerwinta-cli");
    QCoreApplication::setApplicationVersion(ZERWINTA_VERSION);

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(kDescription).trimmed());
    parser.addHelpOption();
    parser.addVersionOption();
    options.addTo(parser);
    parser.addPositionalArgument("INPUT", "Input data file (text or XML format); the start values without it. "
                                          "With --batch, one or more.",
                                 "[INPUT]");

    if (!parser.parse(QCoreApplication::arguments())) {
        std::cerr << "zerwinta-cli: " << parser.errorText().toStdString() << "\n";
        return kExitUsage;
    }
    if (parser.isSet("help") || parser.isSet("help-all"))
        parser.showHelp(0);
    if (parser.isSet("version"))
        parser.showVersion();

    try {
        return run(parser, options);
    } catch (const UsageError &e) {
        std::cerr << "zerwinta-cli: " << e.what() << "\nTry 'zerwinta-cli --help'.\n";
        return kExitUsage;
    } catch (const std::exception &e) {
        std::cerr << "zerwinta-cli: " << e.what() << "\n";
        return kExitFailure;
    }
}
