#pragma once
// The member data above the load-case table, one control per row of kMemberFields: a line
// edit for a number, a box for a flag, a list for a choice, each with its caption in the
// window's language. Every change hands the texts on at once, as typed.

#include "analysis/member/member_fields.h"

#include <QWidget>

#include <array>

class QLabel;
class QTabWidget;

namespace zw {

class MemberFieldsPanel : public QWidget {
    Q_OBJECT
public:
    explicit MemberFieldsPanel(QWidget *parent = nullptr);

    MemberTexts texts() const;
    // Shows these texts without handing them on.
    void setTexts(const MemberTexts &texts);
    void setLanguage(int jezyk);
    // The control of a field (a QLineEdit, QCheckBox or QComboBox).
    QWidget *control(MemberField field) const { return controls_[static_cast<std::size_t>(field)]; }

signals:
    void textsChanged(const zw::MemberTexts &texts);

private:
    std::array<QWidget *, kMemberFieldCount> controls_{};
    std::array<QLabel *, kMemberFieldCount> captions_{};
    QTabWidget *pages_ = nullptr;
    bool showing_ = false; // setTexts at work: no hand-on
};

} // namespace zw
