#pragma once
// The changes of the load-case list that the load-case window can undo and redo. Each is
// pushed after it was made (a cell edit is made by the view, a command by the window, which
// reports a failure before anything is pushed), so its first redo does nothing. Each keeps
// only what it changes: the cases added, the cases removed with their places, a case before
// and after its edit, the list before and after an import.

#include "analysis/member/load_cases.h"

#include <QUndoCommand>

#include <cstddef>
#include <vector>

namespace zw {

class LoadCaseModel;

class LoadCaseCommand : public QUndoCommand {
public:
    explicit LoadCaseCommand(LoadCaseModel &model) : model_(model) {}
    void redo() final;

protected:
    virtual void apply() = 0;
    LoadCaseModel &model_;

private:
    bool made_ = true;
};

// Cases added together before the user's case `at` ("Dodaj", a paste).
class InsertCasesCommand : public LoadCaseCommand {
public:
    InsertCasesCommand(LoadCaseModel &model, std::size_t at, std::vector<LoadCase> cases);
    void undo() override;

protected:
    void apply() override;

private:
    std::size_t at_;
    std::vector<LoadCase> cases_;
};

// The cases of table rows deleted at once, neighbours or not.
class RemoveCasesCommand : public LoadCaseCommand {
public:
    // Before the rows are removed: it takes their cases from the model.
    RemoveCasesCommand(LoadCaseModel &model, std::vector<int> rows);
    // Only the design point's row, or none, was chosen.
    bool removesNothing() const { return stretches_.empty(); }
    void undo() override;

protected:
    void apply() override;

private:
    // Stretches of neighbouring cases: the first one's place in the list before the removal.
    struct Stretch {
        std::size_t at;
        std::vector<LoadCase> cases;
    };
    std::vector<Stretch> stretches_;
};

// One case edited in a cell.
class EditCaseCommand : public LoadCaseCommand {
public:
    EditCaseCommand(LoadCaseModel &model, std::size_t at, LoadCase before, LoadCase after);
    void undo() override;

protected:
    void apply() override;

private:
    std::size_t at_;
    LoadCase before_;
    LoadCase after_;
};

// The whole list replaced (an imported file, a sort).
class ReplaceCasesCommand : public LoadCaseCommand {
public:
    ReplaceCasesCommand(LoadCaseModel &model, std::vector<LoadCase> before, std::vector<LoadCase> after);
    void undo() override;

protected:
    void apply() override;

private:
    std::vector<LoadCase> before_;
    std::vector<LoadCase> after_;
};

} // namespace zw
