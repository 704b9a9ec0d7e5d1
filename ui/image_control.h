#pragma once
// A picture on the window that can be clicked: the flags, the logo, the flame and the
// section view. It shows its image stretched to the control or centred in it; the
// section view draws straight into the image.

#include <QImage>
#include <QWidget>

namespace zw {

class ImageControl : public QWidget {
    Q_OBJECT
public:
    enum class Fit { Centre, Stretch };

    ImageControl(QWidget *parent, const QString &name, const QRect &geometry, Fit fit = Fit::Centre);

    const QImage &picture() const { return picture_; }
    QImage &picture() { return picture_; }
    void setPicture(const QImage &picture);
    // A new white drawing surface of the given size.
    void setSurfaceSize(const QSize &size);

signals:
    // A left click: pressed and released over the control.
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage picture_;
    Fit fit_;
    bool pressed_ = false;
};

} // namespace zw
