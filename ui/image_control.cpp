/*
 * Paints one image, stretched or centred, and turns a left press and release inside the control
 * into clicked(). Code that draws through the mutable picture() must call update() itself.
 */
#include "ui/image_control.h"

#include <QMouseEvent>
#include <QPainter>

namespace zw {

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
    // With the size unchanged the old image stays, drawing included.
    if (picture_.size() == size)
        return;
    picture_ = QImage(size, QImage::Format_RGB32);
    picture_.fill(Qt::white);
    update();
}

void ImageControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (fit_ == Fit::Stretch) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), picture_);
        return;
    }
    QRect target(QPoint(), picture_.size());
    target.moveCenter(rect().center());
    painter.drawImage(target.topLeft(), picture_);
}

void ImageControl::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void ImageControl::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the widget that was pressed even when the pointer has left it, hence
    // the test of the position.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

} // namespace zw
