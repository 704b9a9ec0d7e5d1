// "Raport PDF…" in the chart window's context menu: the calculation report of the current
// results, in the window's language, naming the input file the fields hold, with the
// reinforcement search while it matches the inputs and the title block typed in the
// load-case window.

#include "ui/unt_obwiednia.h"

#include "documents/report.h"
#include "platform/numbers/errors.h"
#include "platform/qt/choices.h"
#include "platform/qt/error_reporter.h"
#include "ui/input_issue_text.h"
#include "ui/load_case_window.h"
#include "ui/reinforcement_window.h"
#include "ui/unt_wykres.h"

#include <QDateTime>
#include <QFileInfo>

void Tfrm_Obwiednia::createReportCommand()
{
    sfd_Raport_.defaultSuffix = QStringLiteral("pdf");
    setReportDialogTexts();
    connect(frm_Wykres, &Tfrm_Wykres::reportRequested, this, [this] { zw::guard(this, [&] { saveReport(); }); });
}

void Tfrm_Obwiednia::setReportDialogTexts()
{
    sfd_Raport_.setTexts(tr("Saving the report"), tr("report", "proposed file name"), tr("PDF document (*.pdf)|*.pdf"));
}

void Tfrm_Obwiednia::saveReport()
{
    // A report states capacities and verdicts, which an engineer signs: none on inputs
    // that were not taken as typed or are not plausible.
    if (results_ && !results_->inputIssues.empty())
        throw zw::Error(zw::noVerdictText(results_->inputIssues, Jezyk).toStdString());
    const auto choice = zw::chooseFileRemembered(frm_Wykres, sfd_Raport_);
    if (!choice)
        return;
    QString fileName = choice->fileName;
    if (QFileInfo(fileName).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0)
        fileName += QStringLiteral(".pdf");
    const zw::ReportValue value = zw::reportValue(results_);
    const zw::LoadCaseModel &loadCases = frm_Przypadki->model();
    zw::writeReport(fileName, value,
                    {QString::fromStdString(results_->inputFile), QDateTime::currentDateTime(),
                     loadCases.designPoint(), loadCases.cases(), loadCases.memberTexts(), loadCases.section(),
                     frm_Zbrojenie->currentSearch(), frm_Przypadki->titleTexts()});
}
