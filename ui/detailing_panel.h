#pragma once
// The detailing rules of the current section beside the member data: each rule with its
// value, its limit and whether it holds, in the window's language; empty while there is
// no section to check.

#include "analysis/design/detailing.h"

#include <QWidget>

#include <array>
#include <optional>

class QLabel;

namespace zw {

class DetailingPanel : public QWidget {
    Q_OBJECT
public:
    explicit DetailingPanel(QWidget *parent = nullptr);
    void setLanguage(int jezyk);
    void setChecks(std::optional<DetailingChecks> checks);
    // On inputs the calculation did not take as typed, the rules show their values and
    // limits but no verdict ("—"), as the load-case table's verdicts.
    void setNoVerdict(bool noVerdict);
    // The texts of a rule's row: caption, value, limit, verdict.
    QStringList rowTexts(DetailingRule rule) const;

private:
    void showChecks();

    std::array<std::array<QLabel *, 4>, kDetailingRuleCount> cells_{};
    std::optional<DetailingChecks> checks_;
    int jezyk_ = 0;
    bool noVerdict_ = false;
};

} // namespace zw
