#pragma once
// What zerwinta-cli --help prints: the program's description above the options, each
// option's description and value name, and the input's, all in the installed language
// (English in the code, the others from the translation files). The options themselves,
// their names, English value names and defaults, belong to the command line's options;
// an option's description is a row of the table in cli_help.cpp, found by its long name.

#include <QCommandLineOption>
#include <QList>
#include <QString>

namespace zw {
struct PlausibleRange;
}

namespace zw::cli {

// A plausible range in words, "from 0 to 5", in the installed language.
QString rangeText(const PlausibleRange &range);

// Prints the help of `options` in the installed language and ends the program with status 0.
[[noreturn]] void showHelp(QList<QCommandLineOption> options);

} // namespace zw::cli
