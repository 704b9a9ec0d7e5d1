/*
 * Puts the program's questions to the user through Qt's modal dialogs, behind the Choices
 * interface. The choices() function hands out the Qt implementation unless setChoices has put
 * another in its place. File filters arrive as one "caption|pattern" text; qtFilters and suffixFor
 * both split it, so their positions must stay in step, with filterIndex counting from 1.
 * chooseFileRemembered writes an accepted choice back into the settings, from which the next
 * dialog starts.
 */
#include "platform/qt/choices.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>

namespace zw {
namespace {

// "caption|pattern|caption|pattern" -> Qt's "caption (pattern)" entries.
QStringList qtFilters(const QString &filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList result;
    // Steps over caption and pattern pairs; a last caption without a pattern is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString &caption = parts[i];
        // "*.*" means every file, also one without an extension; for Qt that is "*".
        const QString pattern = parts[i + 1] == QStringLiteral("*.*") ? QStringLiteral("*") : parts[i + 1];
        // "Text|*.txt" becomes "Text (*.txt)", while a caption that names its pattern already is
        // taken as it stands.
        result << (caption.contains(parts[i + 1]) ? caption
                                                  : caption + QStringLiteral(" (") + pattern + QLatin1Char(')'));
    }
    return result;
}

} // namespace

// Replaces the file name only while it is empty or a bare name; one with a directory, such as a
// file chosen earlier, survives a change of texts.
void FileDialogSettings::setTexts(const QString &newTitle, const QString &proposedName, const QString &newFilter)
{
    title = newTitle;
    filter = newFilter;
    if (fileName.isEmpty() || QFileInfo(fileName).fileName() == fileName)
        fileName = proposedName;
}

QString FileDialogSettings::suffixFor(int index) const
{
    static const QRegularExpression oneSuffix(QStringLiteral("^\\*\\.(\\w+)$"));
    const QStringList parts = filter.split(u'|');
    // Filter 1 has its pattern at part 1, filter 2 at part 3. An index outside the list gives an
    // empty text, which does not match, so the default suffix applies, as it does for "*.*" or
    // several patterns in one.
    const qsizetype pattern = 2 * qsizetype(index) - 1;
    const auto match = oneSuffix.match(pattern >= 1 && pattern < parts.size() ? parts[pattern] : QString());
    return match.hasMatch() ? match.captured(1) : defaultSuffix;
}

namespace {

class QtChoices : public Choices {
public:
    void message(QWidget *parent, const QString &caption, const QString &text) override
    {
        QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
        box.exec();
    }

    int ask(QWidget *parent, const QString &caption, const QString &text, const QStringList &answers,
            int escapeAnswer) override
    {
        QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
        QList<QAbstractButton *> buttons;
        for (const QString &answer : answers)
            buttons << box.addButton(answer, QMessageBox::ActionRole);
        // Several buttons of the action role give Escape nothing to press, so the caller names the
        // answer it stands for.
        if (escapeAnswer >= 0 && escapeAnswer < buttons.size())
            box.setEscapeButton(buttons[escapeAnswer]);
        if (!buttons.isEmpty())
            box.setDefaultButton(qobject_cast<QPushButton *>(buttons.constFirst()));
        box.exec();
        const auto chosen = buttons.indexOf(box.clickedButton());
        // Without a clicked button the index is -1 and the escape answer is returned, which may
        // itself be negative.
        return chosen < 0 ? escapeAnswer : int(chosen);
    }

    std::optional<FileChoice> chooseFile(QWidget *parent, const FileDialogSettings &settings) override
    {
        QFileDialog dialog(parent, settings.title);
        // addEncodingList needs the grid layout of Qt's own dialog; a native one would not show
        // the added row.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(settings.saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(settings.saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        const QStringList filters = qtFilters(settings.filter);
        dialog.setNameFilters(filters);
        if (settings.filterIndex >= 1 && settings.filterIndex <= filters.size())
            dialog.selectNameFilter(filters[settings.filterIndex - 1]);
        // A name typed without a suffix gets the one of the filter it is saved under.
        const auto followFilter = [&dialog, &settings, &filters](const QString &filter) {
            dialog.setDefaultSuffix(settings.suffixFor(int(filters.indexOf(filter)) + 1));
        };
        // Called once by hand, since the filter was selected before the connection exists; later
        // changes arrive by the signal.
        followFilter(dialog.selectedNameFilter());
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followFilter);
        dialog.selectFile(settings.fileName);
        if (!settings.history.isEmpty())
            dialog.setHistory(settings.history);
        addEncodingList(dialog, settings.encodings);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return FileChoice{dialog.selectedFiles().constFirst(),
                          static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1};
    }

    bool choosePrinter(QWidget *parent, QPrinter &printer) override
    {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }

private:
    // The encoding list is shown as the dialogs have always shown it; the files are
    // written in their own fixed encodings whatever is picked there.
    static void addEncodingList(QFileDialog &dialog, const QStringList &encodings)
    {
        auto *grid = qobject_cast<QGridLayout *>(dialog.layout());
        if (encodings.isEmpty() || !grid)
            return;
        auto *combo = new QComboBox(&dialog);
        combo->setObjectName(QStringLiteral("encodings"));
        combo->addItems(encodings);
        // Read before anything is added, so that the label and the list share the new row.
        const int row = grid->rowCount();
        grid->addWidget(new QLabel(QCoreApplication::translate("QtChoices", "Encoding:"), &dialog), row, 0);
        grid->addWidget(combo, row, 1);
    }
};

// Borrowed, not owned: whoever installs it keeps it alive until it is replaced. Null means the Qt
// dialogs.
Choices *installed = nullptr;

} // namespace

Choices &choices()
{
    static QtChoices real;
    return installed ? *installed : real;
}

// A cancelled dialog leaves the remembered name and filter untouched.
std::optional<FileChoice> chooseFileRemembered(QWidget *parent, FileDialogSettings &settings)
{
    auto choice = choices().chooseFile(parent, settings);
    if (choice) {
        settings.fileName = choice->fileName;
        settings.filterIndex = choice->filterIndex;
    }
    return choice;
}

void setChoices(Choices *c)
{
    installed = c;
}

} // namespace zw
