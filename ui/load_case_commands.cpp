/*
 * Carries out and takes back changes of the load-case list through the model's own calls. Places
 * and rows are those of the list at the moment of the change, so the commands rely on the undo
 * stack running them in strict order.
 */
#include "ui/load_case_commands.h"

#include "platform/numbers/errors.h"
#include "ui/load_case_model.h"

#include <algorithm>

namespace zw {

namespace {

// Cases that were in the list go back even when the check can no longer take one of them
// (the curves changed meanwhile): the list is then set whole and names the case among
// its problems, as a loaded list does.
void putBack(LoadCaseModel &model, std::size_t at, const std::vector<LoadCase> &cases)
{
    // insertCases() checks before it inserts, so after a throw the model still holds the old list
    // and nothing goes in twice.
    try {
        model.insertCases(at, cases);
    } catch (const Error &) {
        std::vector<LoadCase> all = model.cases();
        all.insert(all.begin() + static_cast<std::ptrdiff_t>(std::min(at, all.size())), cases.begin(), cases.end());
        model.setCases(std::move(all));
    }
}

std::vector<int> tableRows(std::size_t at, std::size_t count)
{
    // Table row 0 is the design point, so cases count from row 1: at 2 with count 3 gives rows 3,
    // 4 and 5.
    std::vector<int> rows(count);
    for (std::size_t k = 0; k < count; ++k)
        rows[k] = static_cast<int>(at + k) + 1;
    return rows;
}

} // namespace

void LoadCaseCommand::redo()
{
    // QUndoStack::push() calls redo() at once; the flag swallows that call, and each later one
    // applies the change.
    if (made_)
        made_ = false;
    else
        apply();
}

InsertCasesCommand::InsertCasesCommand(LoadCaseModel &model, std::size_t at, std::vector<LoadCase> cases)
    : LoadCaseCommand(model), at_(at), cases_(std::move(cases))
{
}

void InsertCasesCommand::undo()
{
    model_.removeRowsOf(tableRows(at_, cases_.size()));
}

void InsertCasesCommand::apply()
{
    putBack(model_, at_, cases_);
}

RemoveCasesCommand::RemoveCasesCommand(LoadCaseModel &model, std::vector<int> rows) : LoadCaseCommand(model)
{
    // Sorted without repeats, neighbours differ by exactly one, which the test for a new stretch
    // needs.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    const int count = static_cast<int>(model.cases().size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (rows[k] < 1 || rows[k] > count)
            continue;
        const auto at = static_cast<std::size_t>(rows[k] - 1);
        // Rows 2, 3 and 5 give a stretch at 1 with two cases and one at 4 with a single case.
        // rows[k - 1] exists here, as a stretch was already begun by an earlier k.
        if (stretches_.empty() || rows[k - 1] != rows[k] - 1)
            stretches_.push_back({at, {}});
        stretches_.back().cases.push_back(model.cases()[at]);
    }
}

void RemoveCasesCommand::undo()
{
    // In the order of the list, each stretch goes back to its place.
    for (const Stretch &stretch : stretches_)
        putBack(model_, stretch.at, stretch.cases);
}

void RemoveCasesCommand::apply()
{
    // The places count in the full list, which undo() has restored; all rows go in one call, so
    // that removing one stretch does not shift the next.
    std::vector<int> rows;
    for (const Stretch &stretch : stretches_) {
        const std::vector<int> stretchRows = tableRows(stretch.at, stretch.cases.size());
        rows.insert(rows.end(), stretchRows.begin(), stretchRows.end());
    }
    model_.removeRowsOf(std::move(rows));
}

EditCaseCommand::EditCaseCommand(LoadCaseModel &model, std::size_t at, LoadCase before, LoadCase after)
    : LoadCaseCommand(model), at_(at), before_(std::move(before)), after_(std::move(after))
{
}

void EditCaseCommand::undo()
{
    model_.setCase(at_, before_);
}

void EditCaseCommand::apply()
{
    model_.setCase(at_, after_);
}

ReplaceCasesCommand::ReplaceCasesCommand(LoadCaseModel &model, std::vector<LoadCase> before,
                                         std::vector<LoadCase> after)
    : LoadCaseCommand(model), before_(std::move(before)), after_(std::move(after))
{
}

void ReplaceCasesCommand::undo()
{
    model_.setCases(before_);
}

void ReplaceCasesCommand::apply()
{
    model_.setCases(after_);
}

} // namespace zw
