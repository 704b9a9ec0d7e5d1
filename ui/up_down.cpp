/*
 * Clicks on the arrows, the Up and Down keys, and the same keys caught in the associated edit all
 * end in step(), which passes its result to setPosition() to be limited and written as text. The
 * limits are read only there, so changing one leaves position and text alone until the next move.
 * Without an edit, the stored position alone is stepped.
 */
#include "ui/up_down.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace zw {
namespace {

QToolButton *arrowButton(QWidget *parent, Qt::ArrowType arrow, const QRect &geometry)
{
    auto *button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(geometry);
    return button;
}

} // namespace

UpDown::UpDown(QWidget *parent, const QString &name, const QRect &geometry) : QWidget(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setFocusPolicy(Qt::StrongFocus);
    // An odd height gives the spare pixel to the lower button: 21 splits into 10 and 11.
    const int upper = geometry.height() / 2;
    up_ = arrowButton(this, Qt::UpArrow, QRect(0, 0, geometry.width(), upper));
    down_ = arrowButton(this, Qt::DownArrow, QRect(0, upper, geometry.width(), geometry.height() - upper));
    connect(up_, &QToolButton::clicked, this, [this] { step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
}

void UpDown::setAssociate(QLineEdit *edit)
{
    if (associate_)
        associate_->removeEventFilter(this);
    associate_ = edit;
    if (associate_)
        associate_->installEventFilter(this);
}

void UpDown::setMinimum(int minimum)
{
    minimum_ = minimum;
}

void UpDown::setMaximum(int maximum)
{
    maximum_ = maximum;
}

void UpDown::setIncrement(int increment)
{
    increment_ = increment;
}

void UpDown::setPosition(int position)
{
    // std::clamp requires low <= high, so a maximum below the minimum counts as the minimum.
    position_ = std::clamp(position, minimum_, std::max(minimum_, maximum_));
    if (associate_)
        associate_->setText(QString::number(position_));
}

void UpDown::step(int direction)
{
    if (associate_) {
        bool isNumber = false;
        // Empty or non-integer text keeps the stored position as the start. With limits 0 to 100
        // and increment 1, a typed 250 stepped down gives 249, held at 100.
        const int typed = associate_->text().trimmed().toInt(&isNumber);
        if (isNumber)
            position_ = typed;
    }
    setPosition(position_ + direction * increment_);
}

void UpDown::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Up)
        step(+1);
    else if (event->key() == Qt::Key_Down)
        step(-1);
    else
        QWidget::keyPressEvent(event);
}

bool UpDown::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == associate_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up ? +1 : -1);
            // Consumed here, so the edit doesn't handle the key as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zw
