// The help of zerwinta-cli, written in English and translated with the context
// "CommandLineHelp"; each paragraph of the description is one text, wrapped by hand.

#include "app/cli_help.h"

#include "analysis/inputs/input_fields.h"
#include "analysis/member/member_fields.h"
#include "analysis/texts/search_settings_text.h"
#include "files/project.h"
#include "platform/numbers/number_text.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <string_view>

namespace zw::cli {

namespace {

// Everything the field tables hold as a view passes through here before it is compared, translated
// or shown. An empty view gives an empty string, so callers test row.unit.empty() and the like
// just to decide on separators, not to protect this call.
QString qText(std::string_view text)
{
    // The length goes along because a string_view need not end in a zero byte; reading from data()
    // alone could run on into whatever follows. The cast turns the unsigned size into Qt's signed
    // length type.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Both rangeText and description() write their bounds through this helper, so a limit reads the
// same in an option's help and in the list of plausible ranges at the end of the description.
QString number(double value)
{
    return QString::fromStdString(formatGeneral(value));
}

// What --help says of an option, by its long name; %1 stands for its default.
struct OptionHelp {
    // Written without the leading dashes and in plain ASCII, since optionHelp reads it as Latin-1.
    // It must equal the last name of its option exactly: an entry that matches no option is never
    // shown, and an option that matches no entry gets an empty description.
    const char *name;
    // The English source text, which is also the key of its translation. QT_TRANSLATE_NOOP just
    // marks the literal for extraction and leaves it unchanged; the lookup happens in optionHelp,
    // so the language installed when the help is printed decides. The context given here and the
    // one used there must stay the same.
    const char *text;
};

// clang-format off
constexpr OptionHelp kOptionHelp[]{
    {"grid-x", QT_TRANSLATE_NOOP("CommandLineHelp", "Grid columns across the diameter (podział X), a whole number of at least 1; without it, the input's value; default %1.")},
    {"grid-y", QT_TRANSLATE_NOOP("CommandLineHelp", "Grid rows across the diameter (podział Y), a whole number of at least 1; without it, the input's value; default %1.")},
    {"output", QT_TRANSLATE_NOOP("CommandLineHelp", "Write the results to FILE instead of standard output.")},
    {"fire-output", QT_TRANSLATE_NOOP("CommandLineHelp", "Also write the two fire curves (layout A, then B, the section reduced by the fire depth) to FILE, in the same format. Needs a fire depth greater than 0.")},
    {"csv", QT_TRANSLATE_NOOP("CommandLineHelp", "Also write the curves (and the fire curves, when there are any) as a CSV table for a spreadsheet to FILE.")},
    {"chart", QT_TRANSLATE_NOOP("CommandLineHelp", "Draw the interaction chart into FILE, a PNG picture, an SVG drawing or a PDF page, as its suffix says (.png, .svg, .pdf).")},
    {"chart-size", QT_TRANSLATE_NOOP("CommandLineHelp", "Size of the chart picture in pixels, WxH; default %1.")},
    {"step-m", QT_TRANSLATE_NOOP("CommandLineHelp", "Chart grid step of M in kNm (skok M), a whole number of at least 1; without it, the input's value; default %1.")},
    {"step-n", QT_TRANSLATE_NOOP("CommandLineHelp", "Chart grid step of N in kN (skok N), a whole number of at least 1; without it, the input's value; default %1.")},
    {"ned", QT_TRANSLATE_NOOP("CommandLineHelp", "Design axial force NEd in kN for the chart's design point, e.g. 1500 or 1500,5.")},
    {"med", QT_TRANSLATE_NOOP("CommandLineHelp", "Design bending moment MEd in kNm for the chart's design point, e.g. 50 or 50,25.")},
    {"exact", QT_TRANSLATE_NOOP("CommandLineHelp", "Integrate the concrete exactly over the circle instead of over the grid.")},
    {"net", QT_TRANSLATE_NOOP("CommandLineHelp", "Net section: deduct the concrete displaced by the bars.")},
    {"accuracy", QT_TRANSLATE_NOOP("CommandLineHelp", "Print the grid curves' largest differences from the exact curves instead of the curves.")},
    {"report", QT_TRANSLATE_NOOP("CommandLineHelp", "Write the calculation report (inputs, design values, section, results and chart) to FILE, a name ending in .pdf, as a PDF on A4.")},
    {"lang", QT_TRANSLATE_NOOP("CommandLineHelp", "Language of this help, the messages, the report and the chart's texts: pl (Polish, the default) or en (English).")},
    {"batch", QT_TRANSLATE_NOOP("CommandLineHelp", "Compute every INPUT given, writing each one's outputs to OUTDIR (see below).")},
    {"loads", QT_TRANSLATE_NOOP("CommandLineHelp", "Check the load cases of FILE (lines \"name; NEd; MEd\") against the curves (see below).")},
    {"check", QT_TRANSLATE_NOOP("CommandLineHelp", "Check the load cases stored in the project file INPUT against the curves, as --loads checks those of its file.")},
    {"loads-output", QT_TRANSLATE_NOOP("CommandLineHelp", "Write the load cases' results table to FILE instead of standard output.")},
    {"detailing", QT_TRANSLATE_NOOP("CommandLineHelp", "Print the detailing rules of the section (EN 1992-1-1 9.5.2, 8.2) with their values and limits instead of the curves.")},
    {"design", QT_TRANSLATE_NOOP("CommandLineHelp", "Search for the lightest bar set that carries every load case of --loads and meets the detailing rules, and print the table of the lightest sets instead of the curves.")},
    {"diameters", QT_TRANSLATE_NOOP("CommandLineHelp", "The bar diameters --design tries, in whole mm; default %1.")},
    {"bars", QT_TRANSLATE_NOOP("CommandLineHelp", "The bar counts --design tries, a range such as %1 (the default) or one count.")},
    {"odd-bars", QT_TRANSLATE_NOOP("CommandLineHelp", "--design tries odd bar counts too (even ones only without it).")},
    {"clear-cover", QT_TRANSLATE_NOOP("CommandLineHelp", "For --design, the clear cover c in m: each bar set's cover to the bar centre is c + φ/2 (without it, the input's cover).")},
    {"m-kappa", QT_TRANSLATE_NOOP("CommandLineHelp", "Print the moment-curvature curves of the input's section (layouts A and B) at the axial force N in kN, with the creep of --phi-ef, instead of the curves (see below).")},
};

// The value names that are words; the others are symbols or units (N, M, X).
constexpr const char *kValueNames[]{
    // These literals serve twice, as the words valueName compares with and as translation keys. A
    // new option whose value name is a word needs an entry here, spelled in the same letter case,
    // or its name stays English in every language.
    QT_TRANSLATE_NOOP("CommandLineHelp", "FILE"), QT_TRANSLATE_NOOP("CommandLineHelp", "OUTDIR"),
    QT_TRANSLATE_NOOP("CommandLineHelp", "TEXT"), QT_TRANSLATE_NOOP("CommandLineHelp", "LIST"),
    QT_TRANSLATE_NOOP("CommandLineHelp", "RANGE"), QT_TRANSLATE_NOOP("CommandLineHelp", "WxH"),
};
// clang-format on

QString valueName(const QString &name)
{
    // Kept in a local so that the search below compares against one conversion instead of making a
    // new one for each entry.
    const QByteArray utf8 = name.toUtf8();
    // The lambda compares a QByteArray with a const char pointer, which compares the characters
    // and not the addresses, so equal text matches wherever the two strings are stored. The match
    // is exact: "FILE" is found, "File" is not.
    const auto word = std::find_if(std::begin(kValueNames), std::end(kValueNames),
                                   [&](const char *each) { return utf8 == each; });
    // A name that is not in the list comes back as it is. That covers symbols such as N, and also
    // the empty name of an option without a value, which has to stay empty because Qt takes a
    // non-empty value name to mean that the option expects a value.
    return word == std::end(kValueNames) ? name : QCoreApplication::translate("CommandLineHelp", *word);
}

// The detailing rules' settings among the member data (member_fields.h).
bool isDetailingSetting(MemberField field)
{
    // The switch has no default label, so a compiler that warns of unhandled enumerators points
    // here when MemberField grows, and the new field has to be put in one of the two groups on
    // purpose.
    switch (field) {
    case MemberField::minBarDiameter:
    case MemberField::aggregateSize:
    case MemberField::minClearCover:
        // Makes memberHelp name --detailing and --design as the users of the value, instead of the
        // check of the load cases.
        return true;
    case MemberField::length:
    case MemberField::creepRatio:
    case MemberField::braced:
    case MemberField::method:
    case MemberField::fireLoadLevel:
    case MemberField::alphaCc:
    case MemberField::fireGammaC:
    case MemberField::boredPile:
    case MemberField::relativeHumidity:
    case MemberField::loadingAge:
    case MemberField::cement:
    case MemberField::dryingShare:
    case MemberField::creepMomentRatio:
    case MemberField::creepZero:
        // For a number that does not feed the curves, false selects the wording about the check of
        // the load cases. For flags and choices the answer is not used, because memberHelp asks
        // only while it words a number.
        return false;
    }
    // Reached only by a value that none of the labels names; it gives every path a return value.
    return false;
}

// The help of a member field's option, from its row of kMemberFields.
QString memberHelp(const MemberFieldRow &row)
{
    // Captions have a translation context of their own, "MemberFields", while the sentences around
    // them use "CommandLineHelp". Looking a caption up in the wrong context would leave it in its
    // source language.
    const QString caption = QCoreApplication::translate("MemberFields", row.caption);
    // Numbers and flags return from inside the switch; only a choice leaves it and goes on to the
    // list of choices below.
    switch (row.kind) {
    // The help is put together from a sentence, the default, the range and a full stop. The test
    // of curvesInput comes first, so a field that feeds the curves is described that way even if
    // it is a detailing setting too.
    case MemberFieldKind::number: {
        // The section's factors change the curves themselves, and so every check on them.
        QString help = row.curvesInput ? QCoreApplication::translate("CommandLineHelp",
                                                                     "%1 of the curves and every check on them")
                       : isDetailingSetting(row.id)
                           ? QCoreApplication::translate("CommandLineHelp",
                                                         "%1 for the detailing rules (--detailing, --design)")
                           : QCoreApplication::translate("CommandLineHelp", "%1 for the check of the load cases");
        // The caption goes in while the sentence is all there is. The default added below brings
        // its own %1, which is filled before it is appended; with one arg() call at the end, the
        // caption would land in both places.
        help = help.arg(caption);
        // The length is asked for before the start text is looked at, because having none, or 0,
        // switches the member off altogether. Its help says so in place of naming a default,
        // whatever its row holds.
        if (row.id == MemberField::length)
            help += QCoreApplication::translate("CommandLineHelp",
                                                "; none or 0: no member, the section alone is checked");
        else if (row.startText.empty())
            help += QCoreApplication::translate("CommandLineHelp", "; default none");
        else
            help += QCoreApplication::translate("CommandLineHelp", "; default %1").arg(qText(row.startText));
        // rangeText gives an empty string when the field has neither bound, and the test then
        // keeps a stray "; " out of the help. With both bounds the addition reads "; from LOW to
        // HIGH".
        if (const QString range = rangeText(row.range); !range.isEmpty())
            help += "; " + range;
        // The pieces of a number's help carry no full stop, since it is not known before this
        // point which of them is the last. The texts for flags and choices contain their own.
        return help + ".";
    }
    // Only the start text "1" counts as on. Anything else, an empty text included, is described as
    // off without the option. A flag that starts as "1" therefore reads "no (yes without this
    // option)", as giving it turns the setting off.
    case MemberFieldKind::flag:
        // The option stands for the opposite of the start.
        return (row.startText == "1"
                    ? QCoreApplication::translate("CommandLineHelp", "%1: no (yes without this option).")
                    : QCoreApplication::translate("CommandLineHelp", "%1: yes (no without this option)."))
            .arg(caption);
    // Leaves the switch because a choice first needs its list of values, which is built after it.
    case MemberFieldKind::choice:
        break;
    }
    // Each entry pairs the word to type, which is not translated, with its translated caption in
    // brackets. Two choices a and b come out as "a (first caption) or b (second caption)"; the
    // joining " or " is a text of its own, blanks included.
    QStringList choices;
    for (const ChoiceText &choice : memberChoices(row.id))
        choices << QStringLiteral("%1 (%2)").arg(qText(choice.text),
                                                 QCoreApplication::translate("MemberFields", choice.caption));
    // The three values go into one arg() call, which replaces all markers in a single pass. With
    // chained calls, a "%2" or "%3" inside a caption or a choice would be taken for a marker and
    // replaced as well.
    return QCoreApplication::translate("CommandLineHelp", "%1 of the column check: %2; default %3.")
        .arg(caption, choices.join(QCoreApplication::translate("CommandLineHelp", " or ")), qText(row.startText));
}

// What --help says of an option: of a member field from its row, else from kOptionHelp
// with its default (the option's own, or the search setting's start).
QString optionHelp(const QCommandLineOption &option)
{
    // Relies on every option having at least one name and on the long name being given last, as in
    // {"h", "help"}, which yields "help". An option declared the other way round would be looked
    // up by its short letter and found in none of the tables.
    const QString name = option.names().constLast();
    // The member fields come first and return at once, so an entry of the same name in kOptionHelp
    // would be ignored. Their default is taken from the row's start text; a default set on the
    // option itself is not shown.
    for (const MemberFieldRow &row : kMemberFields)
        if (qText(row.option) == name)
            return memberHelp(row);
    // value(0) gives an empty string for an option without defaults, where first() would need a
    // non-empty list. When there are several defaults, the first is the one shown.
    QString defaultText = option.defaultValues().value(0);
    // A search setting's start text replaces the option's own default. There is no return here, as
    // the sentence itself still comes from kOptionHelp; "diameters", for example, gets its
    // sentence from there and, when a row here bears that name, its %1 from that row.
    for (const SearchFieldRow &row : kSearchFields)
        if (qText(row.option) == name)
            defaultText = qText(row.startText);
    // The first entry with the name wins, so a second one for the same option would have no
    // effect.
    for (const OptionHelp &help : kOptionHelp)
        if (QString::fromLatin1(help.name) == name) {
            // Translated before the marker is looked for, so it is the text in the user's language
            // that decides whether a default is shown. A translation that drops %1 loses the
            // default.
            const QString text = QCoreApplication::translate("CommandLineHelp", help.text);
            // The test is needed because arg() on a text without a marker prints a warning and
            // changes nothing. An entry that does contain %1 needs a default from its option or
            // from kSearchFields; otherwise the sentence ends in "default ." with nothing named.
            return text.contains(QLatin1String("%1")) ? text.arg(defaultText) : text;
        }
    // An option known to none of the tables is still listed by showHelp, with its names but no
    // description.
    return {};
}

// The description above the options, with the input files' elements, the text format's
// lines, the fields' start values ("diameter 0,5 m") and their plausible ranges.
QString description()
{
    // These four lists are filled from the field tables and then put into the paragraphs as %1, %2
    // and %3, so the help follows a change of the tables without its prose being edited.
    QStringList elements;
    QStringList lines;
    QStringList startValues;
    QStringList ranges;
    // translate() needs a zero-terminated string, which a string_view does not promise. Going
    // through QString and toUtf8() makes a terminated copy, and that temporary lives until the
    // call has returned.
    const auto fieldName = [](const FieldRow &row) {
        return QCoreApplication::translate("InputFields", qText(row.name).toUtf8().constData());
    };
    // The ranges are gathered from the main window's fields, while the elements and start values
    // below come from kInputSet; the two loops need not cover the same fields.
    for (const FieldRow &row : kMainWindowFields) {
        // The blank belongs to the unit, so a field without one does not end in a stray blank. The
        // unit is added to the upper bound alone, which gives "NAME LOW to HIGH UNIT".
        const QString unit = row.unit.empty() ? QString() : " " + qText(row.unit);
        // Both bounds are needed for the "to" form. A field with just one bound or none is
        // described by its note, and one that has no note either is left out of the list.
        if (row.range.low && row.range.high)
            ranges << QCoreApplication::translate("CommandLineHelp", "%1 %2 to %3")
                          .arg(fieldName(row), number(*row.range.low), number(*row.range.high) + unit);
        else if (!row.range.note.empty())
            ranges << fieldName(row) + " "
                          + QCoreApplication::translate("InputFields", qText(row.range.note).toUtf8().constData());
    }
    // The order of kInputSet is the order in which the help lists the values, so rearranging it
    // changes what users are told about the text format. The first kTextLines entries are the ones
    // that have a line in that format.
    for (std::size_t k = 0; k < kInputSet.size(); ++k) {
        const FieldRow &row = fieldRow(kInputSet[k]);
        // Element names are shown untranslated, because they have to be typed in the file exactly
        // like this.
        elements << qText(row.element);
        if (k < kTextLines)
            lines << qText(row.element);
        // The separator before the unit depends on the unit for the same reason as above: a bare
        // count such as "NAME 8" must not end in a blank.
        startValues << fieldName(row) + " " + qText(row.startText) + (row.unit.empty() ? "" : " ") + qText(row.unit);
    }
    // The lines are a leading part of the elements, so equal sizes mean that every value has its
    // line. With 10 elements and 8 lines, say, the text would read "a line for each of the first
    // 8"; apart from this count, the contents of the list are not used.
    const QString textLines =
        lines.size() == elements.size()
            ? QCoreApplication::translate("CommandLineHelp", "one line per value")
            : QCoreApplication::translate("CommandLineHelp", "a line for each of the first %1").arg(lines.size());
    // Each paragraph, line breaks included, is one translation key, so changing a single blank
    // loses its translation until the translation files follow. arg() is called just on the
    // paragraphs that have values to fill in. The one on the output format must stay without it:
    // its "%8.3f" contains %8, which arg() would take for a marker. New text with a literal
    // percent sign and digit needs the same care.
    const QStringList paragraphs{
        QCoreApplication::translate(
            "CommandLineHelp",
            "Computes the N-M interaction curves of a circular reinforced-concrete section at the\n"
            "ultimate limit state, exactly as the Zerwinta desktop program does after loading INPUT\n"
            "with \"Wczytaj dane\" and pressing \"Obliczenia\": two curves, for bar layout A (no bar at\n"
            "the top, the ring turned by half a bar spacing) and bar layout B (a bar at the top)."),
        QCoreApplication::translate(
            "CommandLineHelp",
            "INPUT is an input data file saved by Zerwinta, in either format, told apart by its\n"
            "content: a file whose first character after blanks is \"<\" is read as XML (root element\n"
            "<dane_obwiednia> with one element per value), any other as the text format (%1,\n"
            "Windows-1250); the values in their order:\n"
            "  %2.\n"
            "The values are read as the program's fields read them: a leading minus is dropped, a\n"
            "number is written with a decimal comma (\"0,5\"), a text that is not a number takes the\n"
            "field's default, the number of bars is kept within 4 to 16, and a cover larger than the\n"
            "radius becomes a tenth of the radius; each of these is told by a warning line on standard\n"
            "error naming the file, the field, its text and what is taken instead. A text file of\n"
            "fewer lines, and anything that is not a regular file (a pipe, a device, a folder), is\n"
            "refused. Without INPUT the program's start values are used:\n"
            "  %3.")
            .arg(textLines, elements.join(", "), startValues.join(", ")),
        QCoreApplication::translate(
            "CommandLineHelp",
            "An XML INPUT is a project, read whole as \"Wczytaj dane\" reads it: its integration\n"
            "options, grid, chart grid steps and design point (NEd or MEd other than 0) are the run's,\n"
            "its member data (l0, fi_ef, stezony, metoda, eta_fi, fi_min, dg, c_min) are the column\n"
            "check's and the detailing rules', its search settings (dobor_liczba_pretow,\n"
            "dobor_srednice, dobor_otulina, dobor_nieparzyste, dobor_dokladnie: \"Dobierz zbrojenie\")\n"
            "are those of --design, its title block is the report's, and its load cases are the cases\n"
            "of --check, --report, --design, --detailing and the chart's markers. An option given\n"
            "beside a value of the project wins, with a warning line naming both. An element under the\n"
            "root or a case attribute that the program does not know is passed over with a warning\n"
            "line naming it (other programs may add their own)."),
        QCoreApplication::translate(
            "CommandLineHelp",
            "--check prints the check table of the project's load cases, with the columns and the exit\n"
            "status of --loads (below), to standard output or to --loads-output FILE. --loads FILE\n"
            "checks the file's cases in place of the stored ones, and a warning says how many stored\n"
            "cases were set aside."),
        QCoreApplication::translate(
            "CommandLineHelp",
            "Output: 129 lines \"M_A; N_A; M_B; N_B\" (kNm and kN, compression positive), one per\n"
            "neutral-axis depth from nearly pure tension to pure compression, each number written as\n"
            "\"%8.3f\" with a decimal comma, CR LF after every line: the file \"Zapisz M-N\" writes.\n"
            "Output files are written only when the calculation succeeded, and as a set: when one of\n"
            "them cannot be written, none is changed. An output that would replace the input or the\n"
            "cases file, two outputs naming one file (also through symbolic links) and an empty file\n"
            "name are mistakes on the command line; a file written in place (its folder takes no new\n"
            "files) keeps its old contents when the disk has no room for the new ones. An input file\n"
            "larger than 1 MiB is refused unread, and a number beyond the range of a double (\"1E400\")\n"
            "is an overflow, reported with its field."),
        QCoreApplication::translate(
            "CommandLineHelp",
            "--csv FILE writes the same curves as a table for a spreadsheet: a header line with the\n"
            "column names and units, then M and N of layouts A and B and, when there is a fire depth,\n"
            "of the two fire curves; \";\" between the fields, no padding, three decimals with a decimal\n"
            "comma."),
        QCoreApplication::translate(
            "CommandLineHelp",
            "--chart FILE.png draws the interaction chart as the chart window shows it after the\n"
            "calculation (FILE.svg and FILE.pdf draw it as lines and texts, at 96 pixels to the inch),\n"
            "at --chart-size (the chart window's picture is 482x460 when it opens), with the grid\n"
            "steps --step-m and --step-n, the fire curves when there is a fire depth, the design point\n"
            "of --ned and --med (numbers with a decimal comma or point) as after \"Pokaż (NEd, MEd)\",\n"
            "and the cases of --loads as markers labelled with their names."),
        QCoreApplication::translate(
            "CommandLineHelp",
            "--exact integrates the concrete over the true circle (Gauss-Legendre, split at the\n"
            "neutral axis, at the level of epsilon_c2 and at the circle's edge) instead of summing it\n"
            "over the grid's cells; --net deducts at each bar the concrete stress at its centre times\n"
            "the bar's area (the net section). Both apply to every output. --accuracy prints, instead\n"
            "of the curves on standard output, the largest difference of each grid curve from the\n"
            "exact one: of N in kN and of M in kNm, as a percentage of the exact curve's largest\n"
            "value, and the depth entry (0 to 128, x as a multiple of the diameter D) where it occurs."),
        QCoreApplication::translate(
            "CommandLineHelp",
            "--report FILE.pdf writes the calculation report as a PDF on A4 (a name that does not end\n"
            "in .pdf is refused, as --chart refuses a suffix it does not know): the inputs with their\n"
            "units, the design values with their formulas, the section of both bar layouts, the\n"
            "extremes of every curve, the grid used and the chart with its legend, then with --loads\n"
            "the design check of the design point and the cases, and with --design the search's\n"
            "settings and table; in Polish, or in English with --lang en. The title block shows the\n"
            "project, element, author and checker of an XML input file."),
        QCoreApplication::translate(
            "CommandLineHelp",
            "--batch OUTDIR computes every INPUT given (one or more) in one command, as many at once\n"
            "as the machine has cores, with the same options for each. Each input's outputs go to\n"
            "OUTDIR (created if missing), named after the input without its last suffix: the results\n"
            "to NAME_M-N.txt, or NAME followed by FILE of -o; with --fire-output, --chart, --csv and\n"
            "--report, FILE is likewise the ending of those files' names, so\n"
            "\"--batch wyniki --fire-output _pozar.txt --chart .png pal1.txt\" writes\n"
            "wyniki/pal1_M-N.txt, wyniki/pal1_pozar.txt and wyniki/pal1.png. The tables of --design\n"
            "and --detailing go to NAME_design.txt and NAME_detailing.txt. Each file is exactly what a\n"
            "single run writes; the files reach the disk at most a few hundred inputs at a time, each\n"
            "input's files together. An input that fails is reported on standard error by its name,\n"
            "with nothing written for it, and the others still run. A folder that cannot take the\n"
            "outputs is reported once, before anything is computed. When the grids are so large that\n"
            "one run per core would not fit into half of the available memory, fewer inputs are\n"
            "computed at once, and standard error says so. Files half-written by a killed batch are\n"
            "removed by the next batch of the same outputs; those of a batch still writing into the\n"
            "same folder are left to it, and standard error says that another batch is writing there."),
        QCoreApplication::translate(
            "CommandLineHelp",
            "--loads CASES.csv checks load cases against the curves: one case a line,\n"
            "\"name; NEd; MEd; M01\" (kN and kNm, compression positive, M01 optional), separated by \";\"\n"
            "or a tab, numbers with a decimal comma or point, thousands possibly separated by spaces\n"
            "(\"5 000\"), blank lines ignored, at most 10000 cases; the first line is a header when it\n"
            "names a column after its first field or when its NEd and MEd are words without digits,\n"
            "otherwise a case."),
        QCoreApplication::translate(
            "CommandLineHelp",
            "A header places the columns by their names, in any order and letter case, a unit in\n"
            "square or round brackets allowed (the column's own): name, NEd, MEd, M01 (the other end's\n"
            "first-order moment; empty: MEd, a constant moment), MEdz and M01z (about the second axis;\n"
            "empty: 0 and MEdz), NEd_fi and MEd_fi (the fire forces; empty: --eta-fi times NEd and\n"
            "times the first-order moment), also N and M, or the load-case window's captions in Polish\n"
            "or English; the results table's columns and a \"note\" are passed over, so a results table\n"
            "reads back as its cases. A header naming any other column is refused, naming it. A name\n"
            "given to two cases is warned of, naming both lines. The file is read as UTF-8, as UTF-16\n"
            "after its byte-order mark, or else as Windows-1250 with a warning. In the results table a\n"
            "name starting with =, +, - or @ is written after an apostrophe (\"'=A1\"), which reading\n"
            "the table back removes."),
        QCoreApplication::translate(
            "CommandLineHelp",
            "Each case is checked in the plane of its resultant moment; with --l0 it is checked as a\n"
            "column (EN 1992-1-1 5.8): its slenderness lambda against lambda_lim and its design moment\n"
            "MEd_d, with the imperfection and, when slender, the second-order moment of --method. With\n"
            "--method general the model column of EN 1992-1-1 5.8.6 (pinned at both ends, an\n"
            "imperfection of l0/400 as a sine, the concrete of expression (3.14) with design values\n"
            "and the creep of --phi-ef) takes the place of the design moment: the columns\n"
            "\"MEd_II; lambda_fail; eta_general\" stand where MEd_d stands (MEd_II, the largest moment\n"
            "of the bent column, empty without equilibrium; lambda_fail, the largest factor on the\n"
            "loads that the column carries; eta_general = 1 / lambda_fail), MRd and eta are the\n"
            "first-order check at |M02|, and a case holds when eta_general is at most 1. The fire\n"
            "check stays first order."),
        QCoreApplication::translate(
            "CommandLineHelp",
            "For each case and each curve it gives MRd at NEd, the largest M of the curve at N = NEd\n"
            "(empty when NEd is beyond the curve), and the utilisation eta along the ray from the\n"
            "origin through (MEd_d, NEd) (|MEd| without a member): 1 / t for the first point t(MEd_d,\n"
            "NEd) on the curve, so a case holds when eta is at most 1 (with no moment, NEd over the N\n"
            "of the curve's end). The fire curves are checked to first order, with NEd_fi and MEd_fi.\n"
            "The table goes to standard output instead of the curves (the curves still go to -o), or\n"
            "to --loads-output FILE: \"name; NEd; MEd; MRd_A; MRd_B; eta_A; eta_B; eta; verdict\", with\n"
            "the optional inputs that any case gave after MEd (\"M01; MEdz; M01z\"), with a member\n"
            "\"lambda; lambda_lim; MEd_d\" before MRd_A, with a fire depth followed by\n"
            "\"; NEd_fi; MEd_fi; MRd_fire_A; MRd_fire_B; eta_fire; verdict_fire\", and when a case lies\n"
            "above the squash load a last column \"note\", \"NEd above NRd,max = ... kN\"; \"; \" between\n"
            "the fields, lambda with 2 decimals, forces and moments with 3, eta with 4, decimal comma,\n"
            "verdicts OK and NOT OK, \"inf\" for a case no scale of which the curve reaches and for a\n"
            "column that buckles, an empty field for a value that does not exist. A case that the\n"
            "nominal stiffness method does not apply to (reinforcement ratio below 0,002) has an empty\n"
            "verdict, and standard error says why. The member options need load cases (--loads or the\n"
            "project's) or --detailing, and --phi-ef, --unbraced and --method an effective length\n"
            "(--l0 or the project's); their numbers are written with a decimal comma or point, and one\n"
            "that is not plausible is a mistake on the command line. --eta-fi, and the fire forces of\n"
            "a case, without a fire depth are told by a warning; --grid-x and --grid-y with --design\n"
            "(which integrates exactly) need an output of the curves. A bad line of CASES.csv is an\n"
            "error naming the line, before anything is written."),
        QCoreApplication::translate(
            "CommandLineHelp",
            "--m-kappa N prints the moment-curvature curves of the input's section at N (kN,\n"
            "compression positive), with the creep ratio of --phi-ef (or the project's), the net\n"
            "section with --net: \"kappa [1/km]; M_A [kNm]; M_B [kNm]\", a row for every curvature of\n"
            "either layout's curve from 0 to its end (the top fibre at eps_cu1', or where no strain\n"
            "plane carries N any more), a cell empty beyond the end of that layout's curve, curvature\n"
            "with 4 decimals and moments with 3. An N that no strain plane carries is an error\n"
            "(exit status 1)."),
        QCoreApplication::translate(
            "CommandLineHelp",
            "With --batch the same cases and member are checked for every input, each table named with\n"
            "the ending of --loads-output (default _loads.csv); --check checks each input's own cases.\n"
            "The exit status is 3 instead of 0 when a load case does not hold or has no verdict, when\n"
            "--design finds no bar set that passes, or when a rule of --detailing fails with --loads\n"
            "(with --batch: in any input, when every input was computed)."),
        QCoreApplication::translate(
            "CommandLineHelp",
            "Exit status: 0 on success; 1 when the input cannot be read, the calculation fails (for\n"
            "instance a fire depth larger than the radius) or an output cannot be written, with the\n"
            "reason on standard error (with --batch: when any input failed); 2 for a mistake on the\n"
            "command line, and with --loads, --check, --report, --detailing or --design when a value\n"
            "was not taken as the input has it (the cases of the warnings above) or lies outside its\n"
            "plausible range (a fire depth of 0 is no fire):\n"
            "  %1.\n"
            "These give no verdict: a line on standard error names each such field, and nothing is\n"
            "written (with --batch that input fails).")
            .arg(ranges.join("; ")),
    };
    // Two line feeds leave an empty line between paragraphs; the paragraphs themselves do not end
    // in one.
    return paragraphs.join(QStringLiteral("\n\n"));
}

} // namespace

// Stands outside the unnamed namespace, unlike the helpers above, so other files can use the same
// wording. The tests ask whether a bound is present and not what it is worth: a lower bound of 0
// still counts, and 0 with 5 gives "from 0 to 5".
QString rangeText(const PlausibleRange &range)
{
    // Tested first, because a range with both bounds would also pass either of the single tests
    // below and lose its other bound.
    if (range.low && range.high)
        return QCoreApplication::translate("CommandLineHelp", "from %1 to %2")
            .arg(number(*range.low), number(*range.high));
    if (range.low)
        return QCoreApplication::translate("CommandLineHelp", "from %1").arg(number(*range.low));
    if (range.high)
        return QCoreApplication::translate("CommandLineHelp", "to %1").arg(number(*range.high));
    // A range without bounds gives an empty string, which memberHelp relies on to leave the range
    // out.
    return {};
}

// Takes the list by value, as the descriptions and value names are set on the copies and the
// caller's options stay as they were. Translators have to be installed and the application object
// has to exist before the call, since every text is looked up while it runs. It does not return to
// the caller.
void showHelp(QList<QCommandLineOption> options)
{
    // This parser exists to lay out the help; it is never given the arguments of the command line.
    // The options added to it here are listed but have no effect.
    QCommandLineParser parser;
    // The description is printed above the options, so it carries everything that does not belong
    // to a single option.
    parser.setApplicationDescription(description());
    // The help and version options as the command line's parser has them from Qt, described
    // here: Qt's translations do not have every language's texts for them.
    parser.addOption({{"h", "help"}, QCoreApplication::translate("CommandLineHelp", "Show the options and exit.")});
    // The order of the addOption calls is the order of the listing, which puts help and version
    // ahead of the program's own options. Qt refuses an option when one of its names is already
    // taken, so the list passed in should not contain h, help, help-all, v or version; such an
    // entry would be missing from the listing.
    parser.addOption({"help-all", QCoreApplication::translate(
                                      "CommandLineHelp", "Show the options, including the toolkit's own, and exit.")});
    parser.addOption({{"v", "version"}, QCoreApplication::translate("CommandLineHelp", "Show the version and exit.")});
    // Looped over by non-const reference, because the two setters must change the element that is
    // then added.
    for (QCommandLineOption &option : options) {
        // optionHelp looks the option up by name, so the description is set here for all options
        // at once and need not be given where they are declared.
        option.setDescription(optionHelp(option));
        option.setValueName(valueName(option.valueName()));
        // The parser stores its own copy, so the option has to be complete at this point; a later
        // change to it would not appear in the help.
        parser.addOption(option);
    }
    // Translated once and used twice, so that the usage line and the list of arguments name the
    // input by the same word.
    const QString input = QCoreApplication::translate("CommandLineHelp", "INPUT");
    // The last argument is the form shown in the usage line, where the square brackets mark the
    // input as optional.
    parser.addPositionalArgument(input,
                                 QCoreApplication::translate("CommandLineHelp",
                                                             "Input data file (text or XML format); the start values "
                                                             "without it. With --batch, one or more."),
                                 "[" + input + "]");
    // Prints the help and ends the process with exit status 0, so nothing placed after this call
    // would run.
    parser.showHelp(0);
}

} // namespace zw::cli
