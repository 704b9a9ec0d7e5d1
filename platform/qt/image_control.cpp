#include "platform/qt/image_control.h"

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
    if (picture_.size() == size)
        return;
    picture_ = QImage(size, QImage::Format_RGB32);
    picture_.fill(Qt::white);
    update();
}

QRect ImageControl::pictureRect() const
{
    const QSize natural = picture_.size();
    switch (fit_) {
    case Fit::Stretch:
        return rect();
    case Fit::Centre: {
        QRect target(QPoint(), natural);
        target.moveCenter(rect().center());
        return target;
    }
    case Fit::Proportional:
        if ((natural.width() > width() || natural.height() > height()) && !natural.isEmpty())
            return {QPoint(), natural.scaled(size(), Qt::KeepAspectRatio)};
        return {QPoint(), natural};
    case Fit::Natural:
        break;
    }
    return {QPoint(), natural};
}

void ImageControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect target = pictureRect();
    if (target.size() != picture_.size())
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture_);
}

void ImageControl::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void ImageControl::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

} // namespace zw
