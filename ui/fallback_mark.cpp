/*
 * Frames a line edit in orange and names the default in its tooltip. The frame is a sibling
 * widget, built hidden from the field's geometry; set() shows or hides it, and its hidden flag is
 * the only record of the mark.
 */
#include "ui/fallback_mark.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>

namespace zw {

namespace {

// Orange: apart from every field colour (white, yellow, lime, red) and the panels' grey.
const QColor kMarkColour(255, 128, 0);
constexpr int kMarkWidth = 2; // pixels around the field, inside the 4 or 5 pixels between fields

} // namespace

FallbackMark::FallbackMark(QLineEdit *field) : field_(field), frame_(new QFrame(field->parentWidget()))
{
    frame_->setObjectName(field->objectName() + QStringLiteral("FallbackMark"));
    frame_->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame_->setLineWidth(kMarkWidth);
    QPalette palette = frame_->palette();
    palette.setColor(QPalette::WindowText, kMarkColour);
    frame_->setPalette(palette);
    // Grown by the mark's width, so the line falls outside the field. The geometry is read once,
    // so the field must already be in place.
    frame_->setGeometry(field->geometry().adjusted(-kMarkWidth, -kMarkWidth, kMarkWidth, kMarkWidth));
    frame_->stackUnder(field);
    frame_->hide();
}

void FallbackMark::set(const QString &hint, const QString &defaultText)
{
    if (defaultText.isEmpty()) {
        frame_->hide();
        field_->setToolTip(hint);
        return;
    }
    const QString note = QCoreApplication::translate("zw::FallbackMark",
                                                     "Not a number: the calculation takes the default %1.")
                             .arg(defaultText);
    frame_->setToolTip(note);
    field_->setToolTip(hint.isEmpty() ? note : hint + u'\n' + note);
    frame_->show();
}

bool FallbackMark::shown() const
{
    // Asks for the hidden flag, not isVisible(), which would be false while the window is closed.
    return !frame_->isHidden();
}

} // namespace zw
