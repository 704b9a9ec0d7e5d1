#pragma once
// The moment–curvature chart of the load-case window's selected case: a small window that
// shows the picture of painting/moment_curvature_painting.h at its own size, or, where
// there is no chart, the line that says why. Escape closes it; closing only hides it.

#include "analysis/member/case_moment_curvature.h"
#include "painting/moment_curvature_painting.h"

#include <QImage>
#include <QWidget>

#include <optional>
#include <string>

class QLabel;

namespace zw {

class MomentCurvatureWindow : public QWidget {
    Q_OBJECT
public:
    explicit MomentCurvatureWindow(QWidget *parent = nullptr);

    // The chart of a case, named as its row.
    void setChart(const CaseMomentCurvature &chart, const std::string &caseName);
    // No chart: why, in the window's language.
    void setNoChart(const QString &why);
    void retranslate();

    // What the window shows: the picture (null without a chart), where its axes lie, the
    // lines above them, and the line that says why there is no chart.
    const QImage &picture() const { return picture_; }
    const MomentCurvatureFrame &frame() const { return frame_; }
    QStringList texts() const;
    QString noChartText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void redraw();

    QLabel *const lbl_BrakWykresu_;
    std::optional<CaseMomentCurvature> chart_;
    std::string caseName_;
    QImage picture_;
    MomentCurvatureFrame frame_;
};

} // namespace zw
