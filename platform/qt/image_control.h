#pragma once
// The toolkit's image control: a picture on a window that can be clicked (the flags, the
// logo, the flame, the section view, the chart) or composed for the printout. The
// pictures are drawn straight into its image, which as a drawing surface has the pixels
// of the screen the control is on: its size in logical pixels times the screen's pixel
// ratio, so that the drawing is as sharp as the screen.

#include <QImage>
#include <QWidget>

namespace zw {

class ImageControl : public QWidget {
    Q_OBJECT
public:
    enum class Fit {
        Centre,       // at its own size, centred
        Stretch,      // stretched over the whole control
        Proportional, // a larger picture scaled down with its proportions, at the top-left
        Natural,      // at its own size from the top-left, clipped
    };

    ImageControl(QWidget *parent, const QString &name, const QRect &geometry, Fit fit = Fit::Centre);

    const QImage &picture() const { return picture_; }
    QImage &picture() { return picture_; }
    void setPicture(const QImage &picture);
    // A new white drawing surface of the given size in logical pixels, at the pixel ratio
    // of the control's screen; kept as it is when it has that size and ratio already.
    void setSurfaceSize(const QSize &size);
    // Where the picture appears inside the control.
    QRect pictureRect() const;
    // The control takes the focus with Tab, shows it, and Space clicks it.
    void setClickableByKeyboard();

signals:
    // A left click: pressed and released over the control, or Space while it has the focus.
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QImage picture_;
    Fit fit_;
    bool pressed_ = false;
};

} // namespace zw
