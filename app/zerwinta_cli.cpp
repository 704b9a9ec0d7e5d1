// zerwinta-cli: the interaction curves of an input data file, computed exactly as the
// desktop program computes them, written as the results export.

#include "files/batch_job.h"
#include "files/file_access.h"
#include "files/results_export.h"
#include "platform/numbers/errors.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <cstdio>
#include <iostream>

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

const char *const kDescription = R"(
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

Exit status: 0 on success; 1 when the input cannot be read, the calculation fails (for
instance a fire depth larger than the radius) or an output cannot be written, with the
reason on standard error; 2 for a mistake on the command line.)";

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

    void addTo(QCommandLineParser &parser) const
    {
        parser.addOptions({gridX, gridY, output, fireOutput});
    }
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
    if (inputs.size() > 1)
        throw UsageError("Only one input file may be given");
    zw::BatchJob job;
    job.inputFile = inputs.value(0);
    job.gridX = positiveWholeNumber(parser, options.gridX);
    job.gridY = positiveWholeNumber(parser, options.gridY);
    return job;
}

void writeToStandardOutput(const QByteArray &bytes)
{
    if (std::fwrite(bytes.constData(), 1, bytes.size(), stdout) != static_cast<std::size_t>(bytes.size()) ||
        std::fflush(stdout) != 0)
        throw zw::FileError("Cannot write the results to standard output");
}

int run(const QCommandLineParser &parser, const Options &options)
{
    const zw::BatchJob job = jobFromCommandLine(parser, options);
    zw::TextFieldsHost host;
    zw::BatchResults results;
    try {
        results = zw::runBatchJob(host, job);
    } catch (const zw::OutOfMemoryError &e) {
        throw zw::OutOfMemoryError("--grid-x " + std::to_string(job.gridX) + " --grid-y " +
                                   std::to_string(job.gridY) + ": " + e.what());
    }
    const bool wantFire = parser.isSet(options.fireOutput);
    if (wantFire && !results.fire)
        throw zw::Error("--fire-output: no fire curves, the fire depth (glebokosc, " + std::string(zw::field::Glebokosc) +
                        " '" + host.text(zw::field::Glebokosc) + "') is not greater than 0");

    const QByteArray curves = zw::formatResults(results.layoutA, results.layoutB);
    if (wantFire)
        zw::saveFileContents(parser.value(options.fireOutput),
                             zw::formatResults((*results.fire)[0], (*results.fire)[1]));
    if (parser.isSet(options.output))
        zw::saveFileContents(parser.value(options.output), curves);
    else
        writeToStandardOutput(curves);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("zerwinta-cli");
    QCoreApplication::setApplicationVersion("3.0");

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(kDescription).trimmed());
    parser.addHelpOption();
    parser.addVersionOption();
    const Options options;
    options.addTo(parser);
    parser.addPositionalArgument("INPUT", "Input data file (text or XML format); the start values without it.",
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
