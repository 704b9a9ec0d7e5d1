// zerwinta-cli: the interaction curves of an input data file, computed exactly as the
// desktop program computes them, written as the results export.

#include "analysis/section/calculation_run.h"
#include "analysis/section/chart_value.h"
#include "analysis/section/curve_accuracy.h"
#include "analysis/section/depth_table.h"
#include "analysis/section/grid_error.h"
#include "analysis/inputs/input_review.h"
#include "analysis/member/member_fields.h"
#include "analysis/texts/search_settings_text.h"
#include "app/cli_batch.h"
#include "app/cli_design.h"
#include "app/cli_help.h"
#include "app/cli_loads.h"
#include "app/cli_messages.h"
#include "app/cli_moment_curvature.h"
#include "app/document_writers.h"
#include "files/batch_job.h"
#include "files/chart_format.h"
#include "files/file_access.h"
#include "files/input_set.h"
#include "files/load_case_file.h"
#include "files/report_value.h"
#include "files/results_export.h"
#include "packaging/program_info.h"
#include "platform/numbers/errors.h"
#include "platform/numbers/number_text.h"
#include "platform/qt/translations.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace {

using zw::cli::kExitCaseFails;
using zw::cli::kExitFailure;
using zw::cli::kExitUsage;

// A mistake on the command line.
struct UsageError : zw::Error {
    using zw::Error::Error;
};

// --loads or --report on inputs the calculation did not take as given, or that are not
// plausible: a line for each such field; one message of them all for a batch's input.
struct NoVerdictError : zw::Error {
    explicit NoVerdictError(std::vector<std::string> fieldLines)
        : zw::Error(joined(fieldLines)), lines(std::move(fieldLines))
    {
    }
    static std::string joined(const std::vector<std::string> &lines)
    {
        std::string text;
        for (const std::string &line : lines)
            text += (text.empty() ? "" : "; ") + line;
        return text;
    }
    std::vector<std::string> lines;
};

QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString startTextOf(zw::Field field)
{
    return qText(zw::fieldRow(field).startText);
}

// An option N whose default is the start text of the window's field.
QCommandLineOption withStartText(const char *name, zw::Field field)
{
    return {name, {}, "N", startTextOf(field)};
}

// The value name of a member field's option: its unit, or its choices.
QString memberValueName(const zw::MemberFieldRow &row)
{
    if (row.kind == zw::MemberFieldKind::choice) {
        QStringList choices;
        for (const zw::ChoiceText &choice : zw::memberChoices(row.id))
            choices << qText(choice.text);
        return choices.join("|");
    }
    return row.unit.empty() ? QStringLiteral("X") : qText(row.unit).toUpper();
}

// The options of the member data, in kMemberFields' order.
QList<QCommandLineOption> memberOptions()
{
    QList<QCommandLineOption> options;
    for (const zw::MemberFieldRow &row : zw::kMemberFields) {
        if (row.kind == zw::MemberFieldKind::flag)
            options.append(QCommandLineOption(qText(row.option)));
        else
            options.append({qText(row.option), {}, memberValueName(row)});
    }
    return options;
}

// The command line's options; a new option is one more member here and in all(), and its
// description a row of the help's table (cli_help.cpp).
struct Options {
    QCommandLineOption gridX = withStartText("grid-x", zw::Field::gridX);
    QCommandLineOption gridY = withStartText("grid-y", zw::Field::gridY);
    QCommandLineOption output{{"o", "output"}, {}, "FILE"};
    QCommandLineOption fireOutput{"fire-output", {}, "FILE"};
    QCommandLineOption csv{"csv", {}, "FILE"};

    QCommandLineOption chart{"chart", {}, "FILE"};
    QCommandLineOption chartSize{"chart-size", {}, "WxH", "482x460"};
    QCommandLineOption stepM = withStartText("step-m", zw::Field::stepM);
    QCommandLineOption stepN = withStartText("step-n", zw::Field::stepN);
    QCommandLineOption ned{"ned", {}, "TEXT"};
    QCommandLineOption med{"med", {}, "TEXT"};
    QCommandLineOption batch{"batch", {}, "OUTDIR"};

    QCommandLineOption exact{"exact"};
    QCommandLineOption net{"net"};
    QCommandLineOption accuracy{"accuracy"};
    QCommandLineOption report{"report", {}, "FILE"};
    QCommandLineOption loads{"loads", {}, "FILE"};
    QCommandLineOption check{"check"};
    QCommandLineOption loadsOutput{"loads-output", {}, "FILE"};
    // The member data of the column check, one option per row of kMemberFields.
    QList<QCommandLineOption> member = memberOptions();
    QCommandLineOption detailing{"detailing"};
    QCommandLineOption design{"design"};
    QCommandLineOption diameters{"diameters", {}, "LIST"};
    QCommandLineOption bars{"bars", {}, "RANGE"};
    QCommandLineOption oddBars{"odd-bars"};
    QCommandLineOption clearCover{"clear-cover", {}, "M"};
    QCommandLineOption mKappa{"m-kappa", {}, "N"};
    QCommandLineOption lang{"lang", {}, "pl|en", "pl"};

    QList<QCommandLineOption> all() const
    {
        return QList<QCommandLineOption>{gridX,  gridY,     output, fireOutput, csv,        chart,       chartSize,
                                         stepM,  stepN,     ned,    med,        exact,      net,         accuracy,
                                         report, lang,      batch,  loads,      check,      loadsOutput, detailing,
                                         design, diameters, bars,   oddBars,    clearCover, mKappa}
               + member;
    }
    // The options that name a file to write.
    QList<const QCommandLineOption *> outputs() const
    {
        return {&output, &fireOutput, &chart, &csv, &report, &loadsOutput};
    }
    void addTo(QCommandLineParser &parser) const { parser.addOptions(all()); }
};

// The option as messages name it: "-o", "--csv".
QString optionName(const QCommandLineOption &option)
{
    const QString first = option.names().constFirst();
    return (first.size() == 1 ? "-" : "--") + first;
}

// The suffix of a file to write chooses its format, one of `formats`.
void checkSuffix(const QCommandLineParser &parser, const QCommandLineOption &option,
                 std::initializer_list<zw::ChartFormat> formats)
{
    if (!parser.isSet(option))
        return;
    const std::optional<zw::ChartFormat> format = zw::chartFormatOf(parser.value(option));
    if (format && std::find(formats.begin(), formats.end(), *format) != formats.end())
        return;
    QStringList suffixes;
    for (const zw::ChartFormat each : formats)
        suffixes << "." + zw::chartSuffix(each);
    const QString last = suffixes.takeLast();
    const QString ending = suffixes.isEmpty()
                               ? last
                               : QCoreApplication::translate("CommandLine", "%1 or %2").arg(suffixes.join(", "), last);
    throw UsageError(QCoreApplication::translate("CommandLine", "%1: '%2' does not end in %3")
                         .arg(optionName(option), parser.value(option), ending)
                         .toStdString());
}

// The files to write are named, and in a format their suffix chooses.
void checkOutputNames(const QCommandLineParser &parser, const Options &options)
{
    for (const QCommandLineOption *option : options.outputs())
        if (parser.isSet(*option) && parser.value(*option).isEmpty())
            throw UsageError(QCoreApplication::translate("CommandLine", "%1: the file name is empty")
                                 .arg(optionName(*option))
                                 .toStdString());
    if (parser.isSet(options.batch) && parser.value(options.batch).isEmpty())
        throw UsageError(QCoreApplication::translate("CommandLine", "--batch: the folder name is empty").toStdString());
    checkSuffix(parser, options.chart, {zw::ChartFormat::Png, zw::ChartFormat::Svg, zw::ChartFormat::Pdf});
    checkSuffix(parser, options.report, {zw::ChartFormat::Pdf});
}

// Digits only, 1 to `most` of them: no sign, no blank, no other numeral. (Checked by hand
// rather than with a regular expression, whose compilation costs more than the rest of a
// run at the start values.)
bool isDigits(QStringView text, qsizetype most)
{
    return !text.isEmpty() && text.size() <= most
           && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

std::int32_t positiveWholeNumber(const QCommandLineParser &parser, const QCommandLineOption &option)
{
    const QString text = parser.value(option);
    bool inRange = false;
    const int value = text.toInt(&inRange);
    if (!isDigits(text, text.size()) || !inRange || value < 1)
        throw UsageError(
            QCoreApplication::translate("CommandLine", "%1: '%2' is not a whole number from 1 to 2147483647")
                .arg("--" + option.names().constLast(), text)
                .toStdString());
    return value;
}

// A number option's text with its one decimal point read as the decimal comma, so that
// "7.5" reads as "7,5" does; any other text is kept as typed, for its message to quote.
std::string numberOption(const QCommandLineParser &parser, const QCommandLineOption &option)
{
    QString text = parser.value(option);
    if (!text.contains(u',') && text.count(u'.') == 1)
        text.replace(u'.', u',');
    return text.toStdString();
}

// kN, the axial force of --m-kappa, a number as a cases file's cells are read.
double mKappaForce(const QCommandLineParser &parser, const Options &options)
{
    const QString text = parser.value(options.mKappa);
    std::optional<double> N;
    try {
        N = zw::readCaseNumber(text);
    } catch (const zw::FloatingPointError &e) {
        throw UsageError("--m-kappa: '" + text.toStdString() + "': " + e.what());
    }
    if (!N)
        throw UsageError(QCoreApplication::translate("CommandLine", "%1: '%2' is not a number (as 0,5 or 0.5)")
                             .arg("--m-kappa", text)
                             .toStdString());
    return *N;
}

zw::BatchJob jobFromCommandLine(const QCommandLineParser &parser, const Options &options)
{
    const QStringList inputs = parser.positionalArguments();
    if (inputs.size() > 1 && !parser.isSet(options.batch))
        throw UsageError(QCoreApplication::translate("CommandLine", "Only one input file may be given").toStdString());
    zw::BatchJob job;
    job.inputFile = inputs.value(0);
    // Without the option, the input's value, as the window has it after "Wczytaj dane".
    const auto given = [&](const QCommandLineOption &option) {
        return parser.isSet(option) ? std::optional(positiveWholeNumber(parser, option)) : std::nullopt;
    };
    job.gridX = given(options.gridX);
    job.gridY = given(options.gridY);
    job.stepM = given(options.stepM);
    job.stepN = given(options.stepN);
    if (parser.isSet(options.ned))
        job.designN = numberOption(parser, options.ned);
    if (parser.isSet(options.med))
        job.designM = numberOption(parser, options.med);
    job.integration = {parser.isSet(options.exact), parser.isSet(options.net)};
    return job;
}

// The member texts the options give (none for an option not given), each checked as the
// load-case window checks its field: a text that is not a number or not plausible is a
// mistake on the command line.
using MemberOptionTexts = std::array<std::optional<std::string>, zw::kMemberFieldCount>;

MemberOptionTexts memberFromCommandLine(const QCommandLineParser &parser, const Options &options)
{
    MemberOptionTexts texts;
    for (std::size_t k = 0; k < zw::kMemberFieldCount; ++k) {
        const zw::MemberFieldRow &row = zw::kMemberFields[k];
        const QCommandLineOption &option = options.member[qsizetype(k)];
        if (!parser.isSet(option))
            continue;
        const QString name = optionName(option);
        // A flag's option stands for the opposite of its start.
        const std::string text = row.kind == zw::MemberFieldKind::flag ? (row.startText == "1" ? "0" : "1")
                                                                       : numberOption(parser, option);
        texts[k] = text;
        zw::MemberTexts alone = zw::startMemberTexts();
        alone[k] = text;
        std::vector<zw::MemberProblem> problems;
        try {
            problems = zw::readMember(alone).problems;
        } catch (const zw::FloatingPointError &e) {
            throw UsageError((name + ": '").toStdString() + text + "': " + e.what());
        }
        if (problems.empty())
            continue;
        const QString typed = parser.value(option);
        QString why;
        static_assert(zw::kMethodChoices.size() == 3 && zw::kCementChoices.size() == 3,
                      "the message names every choice");
        if (row.kind == zw::MemberFieldKind::choice) {
            const std::vector<zw::ChoiceText> choices = zw::memberChoices(row.id);
            why = QCoreApplication::translate("CommandLine", "%1: '%2' is neither %3 nor %4 nor %5")
                      .arg(name, typed, qText(choices[0].text), qText(choices[1].text), qText(choices[2].text));
        } else if (problems.front().kind == zw::MemberProblemKind::notValid)
            why =
                QCoreApplication::translate("CommandLine", "%1: '%2' is not a number (as 0,5 or 0.5)").arg(name, typed);
        else
            why = QCoreApplication::translate("CommandLine", "%1: '%2' is not from %3 to %4, the plausible range of %5")
                      .arg(name, typed, QString::fromStdString(zw::formatGeneral(row.range.low.value_or(0))),
                           QString::fromStdString(zw::formatGeneral(row.range.high.value_or(0))),
                           QCoreApplication::translate("MemberFields", row.caption));
        throw UsageError(why.toStdString());
    }
    return texts;
}

// The search's settings the options give (none for an option not given), in
// kSearchFields' order; a text that does not read is a mistake on the command line, named
// by its option.
using SearchOptionTexts = std::array<std::optional<std::string>, zw::kSearchFieldCount>;

SearchOptionTexts searchFromCommandLine(const QCommandLineParser &parser, const Options &options)
{
    const std::array<const QCommandLineOption *, zw::kSearchFieldCount> given{
        &options.bars, &options.diameters, &options.clearCover, &options.oddBars, nullptr};
    SearchOptionTexts texts;
    for (std::size_t k = 0; k < zw::kSearchFieldCount; ++k) {
        const QCommandLineOption *option = given[k];
        if (!option || !parser.isSet(*option))
            continue;
        if (!parser.isSet(options.design))
            throw UsageError(
                QCoreApplication::translate("CommandLine", "%1 needs --design").arg(optionName(*option)).toStdString());
        texts[k] = option->valueName().isEmpty()   ? std::string("1")
                   : option == &options.clearCover ? numberOption(parser, *option)
                                                   : parser.value(*option).toStdString();
        zw::SearchTexts alone = zw::startSearchTexts();
        alone[k] = *texts[k];
        try {
            zw::readSearchTexts(alone);
        } catch (const zw::SearchSettingsError &e) {
            throw UsageError((optionName(*option) + ": ").toStdString() + e.said(zw::translated));
        }
    }
    return texts;
}

QSize chartSize(const QCommandLineParser &parser, const Options &options)
{
    const QString text = parser.value(options.chartSize);
    const qsizetype x = text.indexOf(u'x');
    const QStringView width = QStringView(text).left(x), height = QStringView(text).mid(x + 1);
    const QSize size = x > 0 && isDigits(width, 5) && isDigits(height, 5) ? QSize(width.toInt(), height.toInt())
                                                                          : QSize();
    // The chart window cannot become smaller than this, and keeps 5 pixels to spare.
    if (size.width() < 20 || size.height() < 20 || size.width() > 10000 || size.height() > 10000)
        throw UsageError(
            QCoreApplication::translate("CommandLine", "--chart-size: '%1' is not WxH with each from 20 to 10000")
                .arg(text)
                .toStdString());
    return size;
}

// 0 for Polish, 1 for English, as the window's language flags; nothing for another text.
std::optional<int> languageOf(const QString &text)
{
    if (text == "pl")
        return 0;
    if (text == "en")
        return 1;
    return std::nullopt;
}

// The language itself is installed before the run: the chart's texts and the report speak it.
void checkLanguage(const QCommandLineParser &parser, const Options &options)
{
    const QString text = parser.value(options.lang);
    if (!languageOf(text))
        throw UsageError("--lang: '" + text.toStdString() + "' is neither pl nor en");
}

void writeToStandardOutput(const QByteArray &bytes)
{
    if (std::fwrite(bytes.constData(), 1, bytes.size(), stdout) != static_cast<std::size_t>(bytes.size())
        || std::fflush(stdout) != 0)
        throw zw::FileError(
            QCoreApplication::translate("CommandLine", "Cannot write the results to standard output").toStdString());
}

// Where one input set's outputs go; an empty path is an output not asked for, except the
// results, which then go to standard output.
struct OutputFiles {
    QString results, fire, chart, csv, report;
    QString loads; // the load cases' table; standard output instead of the results when empty
    // The tables of --design and --detailing; standard output when empty.
    QString design, detailing;
};

// How the outputs of every input set are drawn.
struct OutputSettings {
    QSize chartSize;
    bool accuracy = false; // the grid's differences from the exact curves instead of the results
    // The chart and report writers, loaded when a chart or a report is asked for.
    zw::DocumentWriters *documents = nullptr;
    const std::vector<zw::LoadCase> *loadCases = nullptr; // of --loads, in place of each project's own
    bool checkTable = false;                 // --loads or --check: the cases' table, and its verdict in the exit status
    MemberOptionTexts member;                // of the options, over each project's member
    bool detailing = false;                  // --detailing
    std::optional<SearchOptionTexts> design; // --design, over each project's search settings
    std::optional<double> mKappaN;           // kN, --m-kappa
};

// The file of the inputs as messages name it, or the start values without one.
QString startValuesOr(const QString &inputFile)
{
    return inputFile.isEmpty() ? QCoreApplication::translate("CommandLine", "the start values")
                               : QString::fromStdString(zw::fileLabel(inputFile));
}

// A warning line on standard error.
void tellWarning(const std::string &text)
{
    zw::cli::tell(
        QCoreApplication::translate("CommandLine", "warning: %1").arg(QString::fromStdString(text)).toStdString());
}

// The job's calculation; with `warn`, a value the calculation takes otherwise than the
// input file has it is told on standard error.
zw::CalculationResults runJob(zw::TextFieldsHost &host, const zw::BatchJob &job, bool warn)
{
    try {
        return warn ? zw::runBatchJob(host, job, tellWarning) : zw::runBatchJob(host, job);
    } catch (const zw::OutOfMemoryError &e) {
        throw zw::OutOfMemoryError("--grid-x " + host.text(zw::Field::gridX) + " --grid-y "
                                   + host.text(zw::Field::gridY) + ": " + e.what());
    }
}

QString number(double value, int decimals)
{
    return QString::fromStdString(zw::formatFixed(value, decimals));
}

QString differenceText(const char *quantity, const char *unit, const zw::LargestDifference &d)
{
    return QStringLiteral("%1 %2%3 %4 (%5 % of %6 %4) at entry %7 (x = %8 D)")
        .arg(QString::fromLatin1(quantity), d.difference >= 0 ? QStringLiteral("+") : QString(),
             number(d.difference, 3), QString::fromLatin1(unit), number(d.percent, 4), number(d.largest, 3),
             QString::number(d.entry), QString::fromStdString(zw::formatSignificant(zw::depthTable().at(d.entry), 6)));
}

// The grid curves of the job against the exact ones, one line per curve.
QByteArray accuracyReport(zw::BatchJob job)
{
    zw::TextFieldsHost host;
    job.integration.exact = false;
    // The job's own run below tells of the fields computed with their defaults, once.
    const zw::CalculationResults grid = runJob(host, job, false);
    job.integration.exact = true;
    const zw::CalculationResults exact = runJob(host, job, false);
    QString report = QStringLiteral("Grid %1 x %2 (%3 section) against the exact integration, largest "
                                    "differences (grid - exact):\n")
                         .arg(QString::fromStdString(host.text(zw::Field::gridX)),
                              QString::fromStdString(host.text(zw::Field::gridY)),
                              job.integration.net ? QStringLiteral("net") : QStringLiteral("gross"));
    const auto line = [&](const char *curve, const zw::TTab_SilaMoment &g, const zw::TTab_SilaMoment &e) {
        const zw::CurveDifference d = zw::largestDifference(g, e);
        report += QStringLiteral("%1: %2; %3\n")
                      .arg(QString::fromLatin1(curve), differenceText("N", "kN", d.N), differenceText("M", "kNm", d.M));
    };
    line("layout A", grid.curves.A, exact.curves.A);
    line("layout B", grid.curves.B, exact.curves.B);
    if (grid.curves.fire && exact.curves.fire) {
        line("fire, layout A", (*grid.curves.fire)[0], (*exact.curves.fire)[0]);
        line("fire, layout B", (*grid.curves.fire)[1], (*exact.curves.fire)[1]);
    }
    return report.toUtf8();
}

// The design point of --ned and --med, as the report's design check lists it.
std::optional<zw::LoadCase> designPoint(const zw::CalculationResults &results)
{
    const auto &point = results.designPoint;
    return point ? std::optional(zw::LoadCase{{}, point->N, point->M}) : std::nullopt;
}

// What one input's run takes from its project and the options, as the window has it
// after "Wczytaj dane" and the options typed over it.
struct InputRun {
    zw::BatchJob job;                // with the project's integration options
    std::vector<zw::LoadCase> cases; // of --loads, else the project's
    zw::MemberTexts memberTexts;     // the project's, with the options' over them
    zw::MemberReading member;
    zw::TitleTexts title;
    zw::SearchTexts search; // the project's, with the options' over them
};

// The option of a member field: "--phi-ef".
QString memberOptionName(const zw::MemberFieldRow &row)
{
    return "--" + qText(row.option);
}

InputRun inputRun(const zw::BatchJob &job, const OutputSettings &settings)
{
    zw::Project project;
    const QString source = startValuesOr(job.inputFile);
    if (!job.inputFile.isEmpty()) {
        const zw::InputSetReading reading = zw::readInputSetFile(job.inputFile);
        if (reading.error)
            throw zw::Error(*reading.error);
        for (const std::string &warning : reading.warnings)
            tellWarning(warning);
        project = reading.project();
    }
    InputRun run{
        job,           settings.loadCases ? *settings.loadCases : project.loadCases, project.member, {}, project.title,
        project.search};
    // The command line's flags can only switch an option on.
    run.job.integration.exact = job.integration.exact || project.integration.exact;
    run.job.integration.net = job.integration.net || project.integration.net;
    if (settings.loadCases && !project.loadCases.empty())
        tellWarning(QCoreApplication::translate("CommandLine",
                                                "%1: the load cases stored in it (%2) are set aside; the cases of "
                                                "--loads are checked in their place")
                        .arg(source)
                        .arg(project.loadCases.size())
                        .toStdString());
    for (std::size_t k = 0; k < zw::kMemberFieldCount; ++k) {
        const zw::MemberFieldRow &row = zw::kMemberFields[k];
        const std::optional<std::string> &option = settings.member[k];
        if (!option)
            continue;
        const std::string &stored = project.member[k];
        if (stored != row.startText && stored != *option)
            tellWarning(QCoreApplication::translate(
                            "CommandLine", "%1, element <%2>: '%3' is not taken: the command line sets it (%4)")
                            .arg(source, qText(row.element), QString::fromStdString(stored),
                                 row.kind == zw::MemberFieldKind::flag
                                     ? memberOptionName(row)
                                     : memberOptionName(row) + " " + QString::fromStdString(*option))
                            .toStdString());
        run.memberTexts[k] = *option;
    }
    for (std::size_t k = 0; settings.design && k < zw::kSearchFieldCount; ++k) {
        const zw::SearchFieldRow &row = zw::kSearchFields[k];
        const std::optional<std::string> &option = (*settings.design)[k];
        if (!option)
            continue;
        const std::string &stored = project.search[k];
        if (stored != row.startText && stored != *option)
            tellWarning(QCoreApplication::translate(
                            "CommandLine", "%1, element <%2>: '%3' is not taken: the command line sets it (%4)")
                            .arg(source, qText(row.element), QString::fromStdString(stored),
                                 row.id == zw::SearchField::oddBars
                                     ? "--" + qText(row.option)
                                     : "--" + qText(row.option) + " " + QString::fromStdString(*option))
                            .toStdString());
        run.search[k] = *option;
    }
    try {
        run.member = zw::readMember(run.memberTexts);
    } catch (const zw::FloatingPointError &e) {
        throw zw::FloatingPointError(source.toStdString() + ": " + e.what());
    }
    run.job.factors = run.member.factors;
    return run;
}

// A member option that changes nothing in this run is a mistake on the command line: the
// member data need cases to check (or the detailing rules), and the creep ratio, the
// bracing and the method an effective length.
void checkMemberOptionsTakeEffect(const InputRun &run, const OutputSettings &settings)
{
    for (std::size_t k = 0; k < zw::kMemberFieldCount; ++k) {
        const zw::MemberFieldRow &row = zw::kMemberFields[k];
        if (!settings.member[k])
            continue;
        // The moment–curvature curve takes the creep ratio alone; the curves take the section's factors.
        if ((settings.mKappaN && row.id == zw::MemberField::creepRatio) || row.curvesInput)
            continue;
        if (run.cases.empty() && !settings.detailing)
            throw UsageError(QCoreApplication::translate("CommandLine",
                                                         "%1 needs --loads, the file of the load cases, or cases "
                                                         "stored in the input file, or --detailing")
                                 .arg(memberOptionName(row))
                                 .toStdString());
        // The causes of creep, from RH on, stand in for the creep ratio.
        const bool needsLength = row.id == zw::MemberField::creepRatio || row.id == zw::MemberField::braced
                                 || row.id == zw::MemberField::method || row.id >= zw::MemberField::relativeHumidity;
        if (needsLength && !(run.member.member.l0 > 0))
            throw UsageError(QCoreApplication::translate("CommandLine",
                                                         "%1 has no effect without an effective length: give --l0 "
                                                         "(%2 has none)")
                                 .arg(memberOptionName(row), startValuesOr(run.job.inputFile))
                                 .toStdString());
    }
}

// A chart or report drawn from the job's values; a value too large to draw is told with
// the output, the input and the design point it may come from.
QByteArray drawn(const char *option, const QString &file, const zw::BatchJob &job,
                 const std::function<QByteArray()> &draw)
{
    try {
        return draw();
    } catch (const zw::FloatingPointError &e) {
        QString sources =
            QCoreApplication::translate("CommandLine", "the curves of %1").arg(startValuesOr(job.inputFile));
        if (job.designN || job.designM)
            sources = QCoreApplication::translate("CommandLine", "%1 and the design point --ned '%2' --med '%3'")
                          .arg(sources, QString::fromStdString(job.designN.value_or("")),
                               QString::fromStdString(job.designM.value_or("")));
        throw zw::FloatingPointError(
            QCoreApplication::translate("CommandLine",
                                        "%1 %2: %3 in drawing %4; one of their values is too large to draw")
                .arg(QString::fromLatin1(option), QString::fromStdString(zw::fileLabel(file)),
                     QString::fromUtf8(e.what()), sources)
                .toStdString());
    }
}

// One input set's outputs, written beside their targets but not yet in their places, and
// what goes to standard output after them.
struct ComputedOutputs {
    std::unique_ptr<zw::FileSet> files;
    QByteArray standardOutput;
    bool allHold = true; // false when a load case does not hold
};

ComputedOutputs computeOutputs(const zw::BatchJob &givenJob, const OutputSettings &settings, const OutputFiles &files,
                               zw::SharedSync *shared)
{
    const InputRun run = inputRun(givenJob, settings);
    const zw::BatchJob &job = run.job;
    const QString source = startValuesOr(job.inputFile);
    checkMemberOptionsTakeEffect(run, settings);
    if (settings.checkTable && run.cases.empty())
        throw zw::Error(
            QCoreApplication::translate("CommandLine", "--check: %1 holds no load cases").arg(source).toStdString());
    if (settings.design && run.cases.empty())
        throw UsageError(QCoreApplication::translate("CommandLine",
                                                     "--design needs --loads, the file of the load cases, or cases "
                                                     "stored in the input file")
                             .toStdString());
    const QByteArray accuracy = settings.accuracy ? accuracyReport(job) : QByteArray();
    zw::TextFieldsHost host;
    // A verdict is given only on inputs taken as given (so without a warning to tell).
    const bool verdicts = settings.checkTable || !files.report.isEmpty() || settings.detailing || settings.design;
    zw::CalculationResults results = runJob(host, job, !verdicts);
    if (verdicts && (!results.inputIssues.empty() || !run.member.problems.empty())) {
        std::vector<std::string> lines = zw::issueLines(results.inputIssues, zw::translated, [&](zw::Field field) {
            return QCoreApplication::translate("CommandLine", "no verdict: %1, %2")
                .arg(source, QString::fromStdString(zw::fieldLabel(field, zw::translated)))
                .toStdString();
        });
        // The project's member data as the load-case window's check withholds its verdict on them.
        for (const zw::MemberProblem &problem : run.member.problems) {
            const zw::MemberFieldRow &row = zw::memberFieldRow(problem.field);
            lines.push_back(QCoreApplication::translate("CommandLine", "no verdict: %1, %2 (element <%3>): '%4' is %5")
                                .arg(source, QCoreApplication::translate("MemberFields", row.caption),
                                     qText(row.element), QString::fromStdString(problem.text),
                                     problem.kind == zw::MemberProblemKind::notValid
                                         ? QCoreApplication::translate("CommandLine", "not a value of this field")
                                         : QCoreApplication::translate("CommandLine", "outside the plausible range %1")
                                               .arg(zw::cli::rangeText(row.range)))
                                .toStdString());
        }
        throw NoVerdictError(lines);
    }
    // --eta-fi scales the cases' forces for the fire curves, which need a fire depth; one
    // input of a batch may have them and another not, so this is a warning.
    const std::size_t etaFi = static_cast<std::size_t>(zw::MemberField::fireLoadLevel);
    if (settings.member[etaFi] && !results.curves.fire)
        tellWarning(QCoreApplication::translate("CommandLine",
                                                "%1: --eta-fi has no effect without fire curves: %2 '%3' is not "
                                                "greater than 0")
                        .arg(source, QString::fromStdString(zw::fieldLabel(zw::Field::fireDepth, zw::translated)),
                             QString::fromStdString(host.text(zw::Field::fireDepth)))
                        .toStdString());
    if (verdicts && !results.curves.fire) {
        const auto firePart = [](const zw::LoadCase &c) { return c.NEdFi || c.MEdFi; };
        if (const auto given = std::count_if(run.cases.begin(), run.cases.end(), firePart))
            tellWarning(QCoreApplication::translate("CommandLine",
                                                    "%1: the fire forces NEd_fi and MEd_fi of %2 load cases are not "
                                                    "checked: %3 '%4' is not greater than 0")
                            .arg(source)
                            .arg(given)
                            .arg(QString::fromStdString(zw::fieldLabel(zw::Field::fireDepth, zw::translated)),
                                 QString::fromStdString(host.text(zw::Field::fireDepth)))
                            .toStdString());
    }
    // The report weighs the grid's error at the cases.
    if (!run.cases.empty() && !files.report.isEmpty() && !results.integration.exact)
        results.exactCurves = zw::exactCurvesOfLastRun(host.state());
    const zw::CheckedCurves &curves = results.curves;
    const bool wantFire = !files.fire.isEmpty();
    if (wantFire && !curves.fire)
        throw zw::Error(
            QCoreApplication::translate("CommandLine", "--fire-output: no fire curves, %1 '%2' is not greater than 0")
                .arg(QString::fromStdString(zw::fieldLabel(zw::Field::fireDepth, zw::translated)),
                     QString::fromStdString(host.text(zw::Field::fireDepth)))
                .toStdString());

    const QByteArray curvesText = zw::formatResults(curves.A, curves.B);
    std::optional<zw::cli::LoadCaseTable> loads;
    if (!run.cases.empty()) {
        loads = zw::cli::checkCases(run.cases, zw::columnSection(results.inputs, results.design.factors),
                                    run.member.member, curves, results.integration);
        if (verdicts)
            for (const std::string &note : loads->notes)
                zw::cli::tell((job.inputFile.isEmpty() ? std::string() : zw::fileLabel(job.inputFile) + ": ") + note);
    }
    // The search's own choice of exact integration (the project's, exact at start); the
    // section net or gross as asked.
    const zw::IntegrationOptions searchIntegration{run.search[static_cast<std::size_t>(zw::SearchField::exact)] == "1",
                                                   job.integration.net};
    std::optional<zw::cli::DesignTable> design;
    zw::SearchSettings search;
    search.detailing = run.member.detailing;
    if (settings.design) {
        try {
            search = zw::readSearchTexts(run.search, search);
            design = zw::cli::designTable(host, searchIntegration, run.member.member, run.cases, search);
        } catch (const zw::SearchSettingsError &e) {
            // A setting beyond its bounds (which may hang on the section) is the mistake of the
            // option, or of the project's element, that gave it.
            const zw::SearchField field = e.setting == zw::SearchSetting::BarCounts   ? zw::SearchField::bars
                                          : e.setting == zw::SearchSetting::Diameters ? zw::SearchField::diameters
                                                                                      : zw::SearchField::clearCover;
            const zw::SearchFieldRow &row = zw::kSearchFields[static_cast<std::size_t>(field)];
            if ((*settings.design)[static_cast<std::size_t>(field)])
                throw UsageError("--" + std::string(row.option) + ": " + e.said(zw::translated));
            throw zw::Error(QStringLiteral("%1, element <%2>: ").arg(source, qText(row.element)).toStdString()
                            + e.said(zw::translated));
        }
    }
    // The output files as a set: either every one is written or none is changed.
    ComputedOutputs computed{std::make_unique<zw::FileSet>(shared), {}, !settings.checkTable || loads->allHold};
    zw::FileSet &outputs = *computed.files;
    if (!files.chart.isEmpty())
        outputs.add(files.chart, drawn("--chart", files.chart, job, [&] {
                        return settings.documents->chartFile(
                            *zw::chartFormatOf(files.chart), settings.chartSize,
                            zw::chartValue(results, zw::translated,
                                           loads ? loads->markers : std::vector<zw::LoadCaseMarker>()));
                    }));
    if (!files.csv.isEmpty())
        outputs.add(files.csv, zw::formatResultsCsv(curves.A, curves.B, curves.fire ? &*curves.fire : nullptr));
    if (!files.report.isEmpty())
        outputs.add(
            files.report, drawn("--report", files.report, job, [&] {
                return settings.documents->report(
                    zw::reportValue(results),
                    {QString::fromStdString(results.inputFile), QDateTime::currentDateTime(), designPoint(results),
                     run.cases, run.memberTexts, zw::columnSection(results.inputs, results.design.factors),
                     design ? std::optional(zw::ReportedSearch{search, searchIntegration, design->result, run.cases})
                            : std::nullopt,
                     run.title});
            }));
    if (wantFire)
        outputs.add(files.fire, zw::formatResults((*curves.fire)[0], (*curves.fire)[1]));
    if (!files.results.isEmpty())
        outputs.add(files.results, curvesText);
    if (settings.checkTable && !files.loads.isEmpty())
        outputs.add(files.loads, loads->table);
    // A table goes to its file with --batch, else to standard output.
    const auto table = [&](const QString &file, const QByteArray &text) {
        if (file.isEmpty())
            computed.standardOutput = text;
        else
            outputs.add(file, text);
    };
    if (settings.detailing) {
        const zw::cli::DetailingTable rules = zw::cli::detailingTable(results, run.cases, run.member.detailing);
        // With load cases a rule that fails fails the run as a case does.
        computed.allHold = computed.allHold && (run.cases.empty() || rules.holds);
        table(files.detailing, rules.table);
    } else if (design) {
        if (!design->passes)
            zw::cli::tell((files.design.isEmpty() ? std::string() : zw::fileLabel(job.inputFile) + ": ")
                          + design->hint);
        computed.allHold = design->passes;
        table(files.design, design->table);
    } else if (settings.accuracy)
        computed.standardOutput = accuracy;
    else if (settings.mKappaN) {
        try {
            computed.standardOutput = zw::cli::momentCurvatureTable(results, run.member.member.phiEf,
                                                                    *settings.mKappaN);
        } catch (const zw::Error &e) {
            throw zw::Error(source.toStdString() + ": " + e.what());
        }
    } else if (settings.checkTable && files.loads.isEmpty())
        computed.standardOutput = loads->table;
    else if (files.results.isEmpty())
        computed.standardOutput = curvesText;
    return computed;
}

// False when a load case does not hold.
bool computeAndWrite(const zw::BatchJob &job, const OutputSettings &settings, const OutputFiles &files)
{
    const ComputedOutputs computed = computeOutputs(job, settings, files, nullptr);
    computed.files->commit();
    if (!computed.standardOutput.isEmpty())
        writeToStandardOutput(computed.standardOutput);
    return computed.allHold;
}

// The value of an output option, or empty when it is not given.
QString valueIfSet(const QCommandLineParser &parser, const QCommandLineOption &option)
{
    return parser.isSet(option) ? parser.value(option) : QString();
}

// Refuses an output onto an input or the cases file, and two outputs onto one file.
void checkNoClash(const QCommandLineParser &parser, const Options &options, const QStringList &inputs,
                  const QList<zw::cli::NamedFile> &outputs)
{
    QList<zw::cli::NamedFile> reads;
    for (const QString &input : inputs)
        reads.append({input, QCoreApplication::translate("CommandLine", "the input %1")
                                 .arg(QString::fromStdString(zw::fileLabel(input)))});
    if (parser.isSet(options.loads))
        reads.append({parser.value(options.loads),
                      QCoreApplication::translate("CommandLine", "the cases file %1")
                          .arg(QString::fromStdString(zw::fileLabel(parser.value(options.loads))))});
    if (const QString clash = zw::cli::outputClash(reads, outputs); !clash.isEmpty())
        throw UsageError(clash.toStdString());
}

// The workers of a batch: one per core, as many as there are inputs, and as many as the
// memory lets compute at once, each with its grid (the largest part of a run's memory).
int batchWorkers(const zw::BatchJob &job, qsizetype inputs)
{
    const int wanted = static_cast<int>(std::min<qsizetype>(QThread::idealThreadCount(), inputs));
    // The options' grid, else the start one: the inputs' own grids are read by the workers.
    const std::int32_t gridX = job.gridX.value_or(zw::startNumber(zw::Field::gridX));
    const std::int32_t gridY = job.gridY.value_or(zw::startNumber(zw::Field::gridY));
    const std::uint64_t gridBytes = std::uint64_t(gridX) * std::uint64_t(gridY) * sizeof(zw::TKomorka);
    const std::uint64_t budget = zw::cli::batchMemoryBudget();
    const int workers = zw::cli::workersWithinMemory(wanted, gridBytes, budget);
    if (workers < wanted)
        zw::cli::tell((workers == 1
                           ? QCoreApplication::translate("CommandLine",
                                                         "--batch: 1 worker instead of %2: the grid of %3 x %4 cells "
                                                         "takes about %5 MiB per input, and half of the available "
                                                         "memory is %6 MiB")
                           : QCoreApplication::translate("CommandLine",
                                                         "--batch: %1 workers instead of %2: the grid of %3 x %4 cells "
                                                         "takes about %5 MiB per input, and half of the available "
                                                         "memory is %6 MiB"))
                          .arg(workers)
                          .arg(wanted)
                          .arg(gridX)
                          .arg(gridY)
                          .arg(gridBytes >> 20)
                          .arg(budget >> 20)
                          .toStdString());
    return workers;
}

int runBatch(const QCommandLineParser &parser, const Options &options, zw::BatchJob job, const OutputSettings &settings)
{
    const QString outDir = parser.value(options.batch);
    const QStringList inputs = parser.positionalArguments();
    if (inputs.isEmpty())
        throw UsageError(QCoreApplication::translate("CommandLine", "--batch: no input files given").toStdString());
    if (settings.accuracy)
        throw UsageError(QCoreApplication::translate(
                             "CommandLine", "--accuracy prints to standard output and does not go with --batch")
                             .toStdString());
    if (settings.mKappaN)
        throw UsageError(QCoreApplication::translate("CommandLine",
                                                     "--m-kappa prints to standard output and does not go with --batch")
                             .toStdString());
    // Each output with its ending and the option that asks for it.
    QList<std::pair<const QCommandLineOption *, QString>> endings{
        {&options.output, parser.isSet(options.output) ? parser.value(options.output) : "_M-N.txt"}};
    for (const QCommandLineOption *option : {&options.fireOutput, &options.chart, &options.csv, &options.report})
        if (parser.isSet(*option))
            endings.append({option, parser.value(*option)});
    if (settings.checkTable)
        endings.append({&options.loadsOutput,
                        parser.isSet(options.loadsOutput) ? parser.value(options.loadsOutput) : zw::cli::kLoadsEnding});
    if (settings.design)
        endings.append({&options.design, zw::cli::kDesignEnding});
    if (settings.detailing)
        endings.append({&options.detailing, zw::cli::kDetailingEnding});
    const auto endingOf = [&](const QCommandLineOption &option) {
        for (const auto &[asking, ending] : endings)
            if (asking == &option)
                return ending;
        return QString();
    };
    QList<zw::cli::NamedFile> outputs;
    for (const QString &input : inputs)
        for (const auto &[option, ending] : endings)
            outputs.append({zw::cli::batchOutputPath(outDir, input, ending),
                            QCoreApplication::translate("CommandLine", "%1 of %2")
                                .arg(optionName(*option), QString::fromStdString(zw::fileLabel(input)))});
    checkNoClash(parser, options, inputs, outputs);

    std::error_code folderError;
    std::filesystem::create_directories(QFile::encodeName(outDir).toStdString(), folderError);
    if (const QFileInfo folder(outDir); !folder.isDir())
        throw zw::FileError(
            QCoreApplication::translate("CommandLine", "--batch: cannot create the folder %1: %2")
                .arg(QString::fromStdString(zw::fileLabel(outDir)),
                     folder.exists() ? QCoreApplication::translate("CommandLine", "a file of that name is in its place")
                                     : QString::fromStdString(folderError.message()))
                .toStdString());
    QStringList targets;
    for (const zw::cli::NamedFile &output : outputs)
        targets << output.path;
    if (const QString unwritable = zw::cli::unwritableFolder(outDir, targets); !unwritable.isEmpty())
        throw zw::FileError("--batch: " + unwritable.toStdString());

    const zw::cli::FolderClaim claim(outDir);
    if (claim.shared())
        tellWarning(QCoreApplication::translate("CommandLine",
                                                "--batch: another batch is writing into the folder %1; the files it "
                                                "is writing are left to it")
                        .arg(QString::fromStdString(zw::fileLabel(outDir)))
                        .toStdString());
    // What a batch of these outputs that was killed left behind.
    zw::removeStaleStaging(targets);
    const int workers = batchWorkers(job, inputs.size());
    std::atomic<bool> allHold = true;
    // Every output has a file here, so nothing goes to standard output. Each input on a
    // thread of its own, with a calculation of its own.
    const auto compute = [&](const QString &input, zw::SharedSync &shared) {
        zw::BatchJob inputJob = job;
        inputJob.inputFile = input;
        const auto output = [&](const QString &ending) {
            return ending.isEmpty() ? QString() : zw::cli::batchOutputPath(outDir, input, ending);
        };
        ComputedOutputs computed = computeOutputs(
            inputJob, settings,
            {output(endingOf(options.output)), output(endingOf(options.fireOutput)), output(endingOf(options.chart)),
             output(endingOf(options.csv)), output(endingOf(options.report)), output(endingOf(options.loadsOutput)),
             output(endingOf(options.design)), output(endingOf(options.detailing))},
            &shared);
        if (!computed.allHold)
            allHold = false;
        return std::move(computed.files);
    };
    if (!zw::cli::computeEach(inputs, outDir, workers, compute))
        return kExitFailure;
    return allHold ? 0 : kExitCaseFails;
}

int run(const QCommandLineParser &parser, const Options &options, zw::DocumentWriters *documents)
{
    const zw::BatchJob job = jobFromCommandLine(parser, options);
    const QSize size = chartSize(parser, options);
    checkLanguage(parser, options);
    OutputSettings settings{size,
                            parser.isSet(options.accuracy),
                            documents,
                            nullptr,
                            parser.isSet(options.loads) || parser.isSet(options.check),
                            memberFromCommandLine(parser, options),
                            parser.isSet(options.detailing),
                            std::nullopt,
                            std::nullopt};
    // The detailing settings are each input's, with the member options over them.
    const SearchOptionTexts search = searchFromCommandLine(parser, options);
    if (parser.isSet(options.design))
        settings.design = search;
    if (parser.isSet(options.mKappa))
        settings.mKappaN = mKappaForce(parser, options);
    if (parser.isSet(options.check)) {
        if (parser.isSet(options.loads))
            throw UsageError(QCoreApplication::translate("CommandLine",
                                                         "--check checks the cases stored in the input file and "
                                                         "--loads those of its own file: give one of them")
                                 .toStdString());
        if (parser.positionalArguments().isEmpty())
            throw UsageError(
                QCoreApplication::translate("CommandLine", "--check needs an input file that holds load cases")
                    .toStdString());
    }
    // The search integrates exactly: the grid counts only for the outputs of the curves.
    if (parser.isSet(options.design) && !parser.isSet(options.batch)) {
        const QList<const QCommandLineOption *> outputs = options.outputs();
        const bool gridOutput = std::any_of(outputs.begin(), outputs.end(),
                                            [&](const QCommandLineOption *option) { return parser.isSet(*option); });
        for (const QCommandLineOption *grid : {&options.gridX, &options.gridY})
            if (parser.isSet(*grid) && !gridOutput)
                throw UsageError(QCoreApplication::translate("CommandLine",
                                                             "%1 has no effect with --design, which integrates "
                                                             "exactly; the grid is that of -o, --fire-output, --csv, "
                                                             "--chart, --report and --loads-output")
                                     .arg(optionName(*grid))
                                     .toStdString());
    }
    // Each of them prints to standard output instead of the curves (in a batch, writes each
    // input's table instead of them): one at a time.
    const QList<const QCommandLineOption *> printers{&options.accuracy, &options.detailing, &options.design,
                                                     &options.mKappa};
    for (const QCommandLineOption *first : printers)
        for (const QCommandLineOption *second : printers)
            if (first < second && parser.isSet(*first) && parser.isSet(*second))
                throw UsageError(
                    (parser.isSet(options.batch)
                         ? QCoreApplication::translate("CommandLine", "%1 and %2 each write a table of their own for "
                                                                      "every input; give one of them per run")
                         : QCoreApplication::translate("CommandLine", "%1 and %2 both print to standard output"))
                        .arg(optionName(*first), optionName(*second))
                        .toStdString());
    checkOutputNames(parser, options);
    // The cases are read before anything is computed, so a bad line writes nothing.
    std::vector<zw::LoadCase> loadCases;
    if (parser.isSet(options.loadsOutput) && !settings.checkTable)
        throw UsageError(QCoreApplication::translate(
                             "CommandLine", "--loads-output needs --loads, the file of the load cases, or --check")
                             .toStdString());
    // --design prints its table in place of the cases' table of --loads, whose cases it
    // searches for; --check has no other purpose than its table.
    if (settings.checkTable)
        for (const QCommandLineOption *printer :
             parser.isSet(options.check)
                 ? QList{&options.accuracy, &options.detailing, &options.design, &options.mKappa}
                 : QList{&options.accuracy, &options.detailing, &options.mKappa})
            if (parser.isSet(*printer) && !parser.isSet(options.loadsOutput) && !parser.isSet(options.batch))
                throw UsageError(QCoreApplication::translate(
                                     "CommandLine", "%1 and %2 both print to standard output; give --loads-output FILE")
                                     .arg(optionName(*printer),
                                          optionName(parser.isSet(options.loads) ? options.loads : options.check))
                                     .toStdString());
    if (parser.isSet(options.loads)) {
        loadCases = zw::readLoadCases(parser.value(options.loads), tellWarning);
        settings.loadCases = &loadCases;
    }
    if (parser.isSet(options.batch))
        return runBatch(parser, options, job, settings);
    const OutputFiles files{valueIfSet(parser, options.output),
                            valueIfSet(parser, options.fireOutput),
                            valueIfSet(parser, options.chart),
                            valueIfSet(parser, options.csv),
                            valueIfSet(parser, options.report),
                            valueIfSet(parser, options.loadsOutput),
                            {},
                            {}};
    QList<zw::cli::NamedFile> outputs;
    for (const QCommandLineOption *option : options.outputs())
        if (parser.isSet(*option))
            outputs.append({parser.value(*option), optionName(*option)});
    checkNoClash(parser, options, parser.positionalArguments(), outputs);
    return computeAndWrite(job, settings, files) ? 0 : kExitCaseFails;
}

// Whether the command line asks for a chart or a report (which draws one), read before any
// application object exists.
bool wantsChart(int argc, char *argv[], const Options &options)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    options.addTo(parser);
    return parser.parse(arguments) && (parser.isSet(options.chart) || parser.isSet(options.report));
}

} // namespace

int main(int argc, char *argv[])
{
    // The chart's texts need fonts, which need a GUI application from the writers'
    // plug-in; it never opens a window. Without a chart the core application is enough and
    // starts in a fraction of the time. The toolkit's own notes about its environment are
    // no business of a batch run's standard error, which carries only our messages.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtFatalMsg || type == QtCriticalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    const Options options;
    zw::DocumentWriters *documents = nullptr;
    std::unique_ptr<QCoreApplication> app;
    try {
        if (wantsChart(argc, argv, options)) {
            documents = &zw::loadDocumentWriters();
            app = documents->application(argc, argv);
        } else {
            app = std::make_unique<QCoreApplication>(argc, argv);
        }
    } catch (const zw::Error &e) {
        zw::cli::tell(e.what());
        return kExitFailure;
    }
    QCoreApplication::setApplicationName("zerwinta-cli");
    QCoreApplication::setApplicationVersion(ZERWINTA_VERSION);

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    options.addTo(parser);

    // Every message after this speaks the language of --lang, a mistake on the command line
    // too; a --lang that is neither is told in English, the language of the code. A run that
    // writes only numbers never reads the translations.
    const bool parsed = parser.parse(QCoreApplication::arguments());
    if (const std::optional<int> language = languageOf(parser.value(options.lang)))
        zw::installLanguage(*language, zw::LanguageLoading::FirstText);
    if (!parsed) {
        zw::cli::tell(parser.errorText().toStdString());
        return kExitUsage;
    }
    // The help too, Qt's parts and ours.
    if (parser.isSet("help") || parser.isSet("help-all"))
        zw::cli::showHelp(options.all());
    if (parser.isSet("version"))
        parser.showVersion();

    try {
        return run(parser, options, documents);
    } catch (const NoVerdictError &e) {
        for (const std::string &line : e.lines)
            zw::cli::tell(line);
        return zw::cli::kExitNoVerdict;
    } catch (const UsageError &e) {
        zw::cli::tell(std::string(e.what()) + "\n"
                      + QCoreApplication::translate("CommandLine", "Try 'zerwinta-cli --help'.").toStdString());
        return kExitUsage;
    } catch (const std::exception &e) {
        zw::cli::tell(e.what());
        return kExitFailure;
    }
}
