#pragma once
// An up-down control beside an edit (its associate): two arrow buttons that step a
// position between a minimum and a maximum and write it into the edit. A step starts
// from the number the edit holds, so a text put there by other means is taken up.
// The arrow keys step it too, on the control itself and in the associate.

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace zw {

class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(QWidget *parent, const QString &name, const QRect &geometry);

    void setAssociate(QLineEdit *edit);
    void setMinimum(int minimum);
    void setMaximum(int maximum);
    void setIncrement(int increment);

    int position() const { return position_; }
    // Moves to `position` (held within the range) and writes it into the associate.
    void setPosition(int position);

    QToolButton *upButton() const { return up_; }
    QToolButton *downButton() const { return down_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void step(int direction);

    QLineEdit *associate_ = nullptr;
    QToolButton *up_;
    QToolButton *down_;
    int minimum_ = 0;
    int maximum_ = 100;
    int increment_ = 1;
    int position_ = 0;
};

} // namespace zw
