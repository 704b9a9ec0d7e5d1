/*
 * Shows either a chart or a line of text in its place. setChart() stores the data and redraw()
 * paints it into picture_, which paintEvent() copies to the screen; resizing or a new language
 * paints it again. Whether chart_ holds a value decides which of the two states applies.
 */
#include "ui/moment_curvature_window.h"

#include "packaging/program_icon.h"
#include "painting/moment_curvature_painting.h"
#include "platform/qt/canvas.h"
#include "platform/qt/error_reporter.h"

#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>

namespace zw {

namespace {

const QSize kStartSize(640, 520);

} // namespace

MomentCurvatureWindow::MomentCurvatureWindow(QWidget *parent)
    : QWidget(parent, Qt::Window), lbl_BrakWykresu_(new QLabel(this))
{
    setObjectName(QStringLiteral("frm_MomentKrzywizna"));
    // An open chart does not keep the program running once its other windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowIcon(programIcon());
    resize(kStartSize);
    lbl_BrakWykresu_->setObjectName(QStringLiteral("lbl_BrakWykresu_"));
    lbl_BrakWykresu_->setWordWrap(true);
    lbl_BrakWykresu_->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lbl_BrakWykresu_);
    lbl_BrakWykresu_->hide();
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    retranslate();
}

void MomentCurvatureWindow::retranslate()
{
    setWindowTitle(tr("Moment–curvature"));
    redraw();
}

void MomentCurvatureWindow::setChart(const CaseMomentCurvature &chart, const std::string &caseName)
{
    chart_ = chart;
    caseName_ = caseName;
    lbl_BrakWykresu_->hide();
    redraw();
}

void MomentCurvatureWindow::setNoChart(const QString &why)
{
    chart_.reset();
    picture_ = QImage();
    lbl_BrakWykresu_->setText(why);
    lbl_BrakWykresu_->show();
    update();
}

QStringList MomentCurvatureWindow::texts() const
{
    return chart_ ? momentCurvatureTexts(*chart_, caseName_) : QStringList();
}

QString MomentCurvatureWindow::noChartText() const
{
    // isVisible() is also false while the whole window is hidden, so a missing chart is tested
    // separately.
    return lbl_BrakWykresu_->isVisible() || !chart_ ? lbl_BrakWykresu_->text() : QString();
}

void MomentCurvatureWindow::redraw()
{
    if (!chart_)
        return;
    // Drawn once per change, at the screen's resolution; the paint event only copies it.
    guard(this, [&] {
        // The image is sized in device pixels: 640 by 520 at a ratio of 1.5 gives 960 by 780. It
        // replaces picture_ only after painting, so an exception leaves the previous picture in
        // place.
        QImage picture(size() * devicePixelRatioF(), QImage::Format_RGB32);
        picture.setDevicePixelRatio(devicePixelRatioF());
        Canvas canvas(picture);
        frame_ = paintMomentCurvature(canvas, *chart_, caseName_);
        picture_ = std::move(picture);
    });
    update();
}

void MomentCurvatureWindow::paintEvent(QPaintEvent *)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

void MomentCurvatureWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    redraw();
}

} // namespace zw
