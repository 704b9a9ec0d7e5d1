#pragma once
// The main window's fields as plain texts: a CalculationHost for the batch tool and the
// tests that applies the window's rules, so the same texts give the same curves.

#include "analysis/section/calculation_run.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace zw {

class TextFieldsHost : public CalculationHost {
public:
    // Every field at its start text, result buttons disabled.
    TextFieldsHost();

    std::string text(Field field) const override;
    // As typing into the window: nothing happens unless the text changes; in a
    // calculation input a leading minus is then removed and the results become out of
    // date (result buttons disabled). A bar count is kept within 4 to 16, as its up-down keeps it.
    void setText(Field field, const std::string &text) override;
    std::string givenText(Field field) const override;
    // Records the message.
    void message(const std::string &text) override;
    // The installed language.
    Translator translator() const override;
    // The member data's factors the run takes; the start values until set.
    SectionFactors factors() const override { return factors_; }
    void setFactors(const SectionFactors &factors) { factors_ = factors; }

    // What the window does around a run: before it, the section view's part that reaches
    // the fields (a cover larger than the radius is replaced in its field by a tenth of
    // the radius); after it, the result buttons enabled.
    void redrawSection();
    void enableResultButtons();

    bool resultButtonsEnabled() const { return resultButtonsEnabled_; }
    const std::vector<std::string> &messages() const { return messages_; }
    // The calculation of these fields, as the window keeps one.
    CalculationState &state() { return *state_; }

private:
    // The field's new text, which makes the results out of date in a calculation input.
    void change(Field field, const std::string &text);

    std::array<std::string, kFieldCount> texts_;
    std::array<std::string, kFieldCount> given_;
    bool resultButtonsEnabled_ = false;
    std::vector<std::string> messages_;
    SectionFactors factors_;
    std::shared_ptr<CalculationState> state_ = makeCalculationState();
};

} // namespace zw
