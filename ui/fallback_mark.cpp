#include "ui/fallback_mark.h"

#include <QFrame>
#include <QLineEdit>

#include <array>

namespace zw {

namespace {

// Orange: apart from every field colour (white, yellow, lime, red) and the panels' grey.
const QColor kMarkColour(255, 128, 0);
constexpr int kMarkWidth = 2; // pixels around the field, inside the 4 or 5 pixels between fields

// The note in Polish and in English; %1 is the default.
constexpr std::array<const char *, 2> kNote{
    "To nie jest liczba: obliczenia przyjmują wartość domyślną %1.",
    "Not a number: the calculation takes the default %1.",
};

} // namespace

FallbackMark::FallbackMark(QLineEdit *field)
    : field_(field), frame_(new QFrame(field->parentWidget())), hint_(field->toolTip())
{
    frame_->setObjectName(field->objectName() + QStringLiteral("FallbackMark"));
    frame_->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame_->setLineWidth(kMarkWidth);
    QPalette palette = frame_->palette();
    palette.setColor(QPalette::WindowText, kMarkColour);
    frame_->setPalette(palette);
    frame_->setGeometry(field->geometry().adjusted(-kMarkWidth, -kMarkWidth, kMarkWidth, kMarkWidth));
    frame_->stackUnder(field);
    frame_->hide();
}

void FallbackMark::set(const QString &defaultText, int jezyk)
{
    if (defaultText.isEmpty()) {
        frame_->hide();
        field_->setToolTip(hint_);
        return;
    }
    const QString note = QString::fromUtf8(kNote[jezyk]).arg(defaultText);
    frame_->setToolTip(note);
    field_->setToolTip(hint_.isEmpty() ? note : hint_ + u'\n' + note);
    frame_->show();
}

bool FallbackMark::shown() const
{
    return !frame_->isHidden();
}

} // namespace zw
