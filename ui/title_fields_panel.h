#pragma once
// The report's title block in the load-case window: a line edit for each row of
// kTitleFields (project, element, author, checker) with its caption in the window's
// language, each holding at most kTitleFieldLength characters. Every change hands the texts
// on at once, as typed.

#include "analysis/inputs/title_fields.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;

namespace zw {

class TitleFieldsPanel : public QWidget {
    Q_OBJECT
public:
    explicit TitleFieldsPanel(QWidget *parent = nullptr);

    TitleTexts texts() const;
    // Shows these texts without handing them on.
    void setTexts(const TitleTexts &texts);
    // The captions in the installed language.
    void retranslate();
    QLineEdit *edit(TitleField field) const { return edits_[static_cast<std::size_t>(field)]; }

signals:
    void textsChanged(const zw::TitleTexts &texts);

private:
    std::array<QLineEdit *, kTitleFieldCount> edits_{};
    std::array<QLabel *, kTitleFieldCount> captions_{};
    bool showing_ = false; // setTexts at work: no hand-on
};

} // namespace zw
