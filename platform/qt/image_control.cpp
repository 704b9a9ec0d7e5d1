/*
 * Shows one image inside a widget and turns a left click or Space into the clicked signal.
 * pictureRect works out from the fit where the image lands, and paintEvent draws into exactly that
 * rectangle, so code that maps positions through pictureRect agrees with the screen. Sizes are
 * compared in logical pixels, and the image's own pixel ratio carries the step to device pixels. A
 * press is kept in pressed_ until the release decides whether it was a click.
 */
#include "platform/qt/image_control.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace zw {

namespace {

// An image's size in logical pixels: a surface made for a screen has its ratio's more.
QSize logicalSize(const QImage &image)
{
    return image.deviceIndependentSize().toSize();
}

} // namespace

ImageControl::ImageControl(QWidget *parent, const QString &name, const QRect &geometry, Fit fit)
    : QWidget(parent), fit_(fit)
{
    setObjectName(name);
    setGeometry(geometry);
}

void ImageControl::setPicture(const QImage &picture)
{
    picture_ = picture;
    update();
}

void ImageControl::setSurfaceSize(const QSize &size)
{
    const qreal ratio = devicePixelRatioF();
    if (logicalSize(picture_) == size && picture_.devicePixelRatio() == ratio)
        return;
    // At a ratio of 1.5 a surface of 200 x 100 gets 300 x 150 pixels; setting the ratio on the
    // image lets painters keep drawing in logical coordinates.
    picture_ = QImage((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(Qt::white);
    update();
}

QRect ImageControl::pictureRect() const
{
    const QSize natural = logicalSize(picture_);
    switch (fit_) {
    case Fit::Stretch:
        return rect();
    case Fit::Centre: {
        QRect target(QPoint(), natural);
        target.moveCenter(rect().center());
        return target;
    }
    case Fit::Proportional:
        // Scales down but not up: a 400 x 200 picture in a 100 x 100 control becomes 100 x 50,
        // while a 50 x 20 one stays as it is.
        if ((natural.width() > width() || natural.height() > height()) && !natural.isEmpty())
            return {QPoint(), natural.scaled(size(), Qt::KeepAspectRatio)};
        return {QPoint(), natural};
    case Fit::Natural:
        break;
    }
    return {QPoint(), natural};
}

void ImageControl::setClickableByKeyboard()
{
    setFocusPolicy(Qt::StrongFocus);
}

void ImageControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect target = pictureRect();
    // A picture shown larger or smaller, or on a screen of another ratio than it was made for.
    if (target.size() != logicalSize(picture_) || painter.device()->devicePixelRatioF() != picture_.devicePixelRatio())
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture_);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void ImageControl::keyPressEvent(QKeyEvent *event)
{
    if (focusPolicy() != Qt::NoFocus && event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        // Holding Space clicks once; the repeats are swallowed here too.
        if (!event->isAutoRepeat())
            emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ImageControl::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void ImageControl::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared before the signal, so a handler that opens a dialog leaves no press pending.
    pressed_ = false;
    if (click)
        emit clicked();
}

} // namespace zw
