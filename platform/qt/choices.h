#pragma once
// Everything a person clicks, chooses or confirms goes through Choices: message boxes,
// the file dialogs and the print dialog. The program uses the one installed with
// setChoices(); tests install a scripted one, so nothing ever blocks headless.

#include <QString>
#include <QStringList>

#include <optional>

class QPrinter;
class QWidget;

namespace zw {

// A file dialog as the main window configures it. Filters are in the toolkit's
// "caption|pattern|caption|pattern" form, e.g. "Text files (*.txt)|*.txt|All files|*.*".
struct FileDialogSettings {
    QString title;
    QString fileName;      // initial (or last chosen) file name
    QString defaultSuffix; // e.g. "txt"; see suffixFor
    QString filter;
    int filterIndex = 1;   // 1-based, as the toolkit counts filters
    bool saving = true;    // save dialog (asks before overwriting) or open dialog (file must exist)
    QStringList encodings; // shown for the user; the choice has no effect
    QStringList history;   // files used lately, most recent first, offered in the dialog's list

    // The dialog's texts, in the installed language at each language change: a file the
    // user chose (a name with its folder) stays proposed, else the language's proposal.
    void setTexts(const QString &newTitle, const QString &proposedName, const QString &newFilter);

    // The suffix a name typed without one gets under the filter at `index` (1-based):
    // that filter's own ("*.xml" gives "xml"), or defaultSuffix for a filter of every file.
    QString suffixFor(int index) const;
};

struct FileChoice {
    QString fileName;
    int filterIndex = 1; // 1-based index of the filter selected when the dialog closed
};

class Choices {
public:
    virtual ~Choices() = default;
    // A plain message box (no icon, one OK button) with the given caption.
    virtual void message(QWidget *parent, const QString &caption, const QString &text) = 0;
    // A question with one button per answer; the index of the answer chosen. Closing the
    // box without a button (Escape, the title bar) gives `escapeAnswer`.
    virtual int ask(QWidget *parent, const QString &caption, const QString &text, const QStringList &answers,
                    int escapeAnswer) = 0;
    // The chosen file, or nothing when the dialog was cancelled.
    virtual std::optional<FileChoice> chooseFile(QWidget *parent, const FileDialogSettings &settings) = 0;
    // The print dialog for the given printer; false when cancelled.
    virtual bool choosePrinter(QWidget *parent, QPrinter &printer) = 0;
};

// The installed Choices; the real dialogs unless something else was installed.
Choices &choices();
// Installs `c` (not owned); nullptr goes back to the real dialogs.
void setChoices(Choices *c);

// The file dialog of `settings` through choices(); a chosen file name and filter are kept
// in `settings`, so the dialog offers them again next time.
std::optional<FileChoice> chooseFileRemembered(QWidget *parent, FileDialogSettings &settings);

} // namespace zw
