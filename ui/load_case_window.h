#pragma once
// The load-case window "Przypadki obciążenia": the member data and the report's title block
// above the load-case table (see LoadCaseModel), buttons to add and delete cases and to import and export them as
// CSV, and below the table the derivation of the selected case's design moment and verdict. Ctrl+V in the
// table pastes rows copied from a spreadsheet (tab-separated), the Delete key deletes the
// selected cases, a click on a column's caption sorts them. Every change of the list in
// the window (an edit, a paste, a deletion, an import, an added case, a sort) can be
// undone with Ctrl+Z and redone with Ctrl+Y or Ctrl+Shift+Z; each redraws the chart's
// markers once. The table's context menu and Ctrl+K open the moment–curvature chart of
// the selected case, which follows the selection and every change. Closing it only hides it; the program ends with the
// main window alone.

#include "analysis/section/chart_value.h"
#include "analysis/inputs/input_review.h"
#include "platform/qt/choices.h"
#include "ui/detailing_panel.h"
#include "ui/load_case_model.h"
#include "ui/member_fields_panel.h"
#include "ui/title_fields_panel.h"

#include <QWidget>

#include <functional>
#include <vector>

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QUndoStack;

namespace zw {

class CaseCellDelegate;
class MomentCurvatureWindow;

class LoadCaseWindow : public QWidget {
    Q_OBJECT
public:
    LoadCaseWindow();

    LoadCaseModel &model() { return *model_; }
    QTableView *table() const { return table_; }
    MemberFieldsPanel *memberFields() const { return memberFields_; }
    DetailingPanel *detailing() const { return detailing_; }
    // The report's title block, typed beside the member data.
    TitleFieldsPanel *titleFields() const { return titleFields_; }
    TitleTexts titleTexts() const { return titleFields_->texts(); }
    // The title block as a loaded project has it.
    void setTitleTexts(const TitleTexts &texts) { titleFields_->setTexts(texts); }
    // The member data as typed, into the fields and the check (a loaded project).
    void setMemberTexts(const MemberTexts &texts);
    // A new list (a loaded project): the changes before it can no longer be undone.
    void setCases(std::vector<LoadCase> cases);
    // The lines below the member fields that say why there is no verdict, and the details pane.
    QString problemsText() const;
    // Why the text typed into a cell was not taken; empty once it reads.
    QString cellProblemText() const;
    QString detailsText() const;
    void setLanguage(int jezyk);
    // The inputs of the curves that were not taken as given or are not plausible: while
    // there are any, the verdicts read "—", a line above the table names the fields and
    // the cases are not exported.
    void setInputIssues(std::vector<InputIssue> issues);

    // The chart's markers of the cases, the selected rows' ones highlighted.
    std::vector<LoadCaseMarker> markers() const;

    // The commands, as the buttons and keys run them; failures go to the error reporter.
    void addCase();
    void deleteSelected();
    void paste();
    void importCsv();
    void exportCsv();
    // A click on a column's header: the cases sorted by it (LoadCaseModel::sortedCases),
    // ascending, or descending when they are so already (a second click); one step to
    // undo. Other columns do nothing.
    void sortBy(int section);
    // The moment–curvature chart of the selected case, shown and brought to the front.
    void showMomentCurvature();
    // The chart window once it has been opened, else none.
    MomentCurvatureWindow *momentCurvatureWindow() const { return momentCurvature_; }
    QAction *momentCurvatureAction() const { return act_MomentKrzywizna_; }

signals:
    // The cases, their checks or the selection changed: the chart's markers are to be redrawn.
    void markersChanged();
    // "Dobierz zbrojenie": the search for the lightest bar set of these cases is asked for.
    void designRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::vector<int> selectedRows() const;
    // markersChanged, or once after the change of the list that is being made.
    void changeMarkers();
    // Makes a change of the list from a button or a key, its failure reported.
    void changeList(const std::function<void()> &change);
    // The user's case before which pasted cases go: after the current row, or at the end.
    std::size_t insertionPoint() const;
    void selectRows(int first, int last);
    void showInputIssues();
    void showProblemsAndDetails();
    // The detailing rules of the section the cases are checked on, none without results.
    void showDetailing();
    // Every column wide enough for its caption.
    void fitColumns();
    // The moment–curvature chart follows the selected case, while it is shown.
    void showMomentCurvatureChart();

    LoadCaseModel *const model_;
    QUndoStack *const undoStack_;
    QTableView *const table_;
    QLabel *const lbl_BrakWerdyktu_;
    MemberFieldsPanel *const memberFields_;
    TitleFieldsPanel *const titleFields_;
    DetailingPanel *const detailing_;
    QLabel *const problems_;
    CaseCellDelegate *const delegate_;
    QLabel *const lbl_Komorka_;
    QPlainTextEdit *const details_;
    QPushButton *const btn_Dodaj_;
    QPushButton *const btn_Usun_;
    QPushButton *const btn_WczytajCsv_;
    QPushButton *const btn_ZapiszCsv_;
    QPushButton *const btn_Zbrojenie_;
    QAction *const act_MomentKrzywizna_;
    MomentCurvatureWindow *momentCurvature_ = nullptr;
    FileDialogSettings ofd_WczytajCsv_;
    FileDialogSettings sfd_ZapiszCsv_;
    int jezyk_ = 0;
    std::vector<InputIssue> inputIssues_;

    bool holdingMarkers_ = false;
    bool markersHeld_ = false;
};

} // namespace zw
