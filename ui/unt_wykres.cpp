#include "ui/unt_wykres.h"

#include "documents/chart_files.h"
#include "platform/qt/error_reporter.h"
#include "platform/qt/image_control.h"
#include "ui/load_case_model.h"
#include "platform/qt/translations.h"
#include "ui/unt_language.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

const QSize kClientSize(484, 462);
const QSize kMinimumSize(200, 200);
constexpr int kBevel = 1;

// The formats of "Zapisz wykres…", in the order of its filters.
constexpr zw::ChartFormat kChartFilters[] = {zw::ChartFormat::Png, zw::ChartFormat::Svg, zw::ChartFormat::Pdf};

} // namespace

Tfrm_Wykres::Tfrm_Wykres(QWidget *owner)
    : QWidget(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                         | Qt::WindowCloseButtonHint),
      pnl_Wykres_(new QFrame(this)),
      img_Wykres_(new zw::ImageControl(pnl_Wykres_, QStringLiteral("img_Wykres_"),
                                       QRect(QPoint(kBevel, kBevel), kClientSize - QSize(2 * kBevel, 2 * kBevel)))),
      act_Dokladne_(new QAction(this)), act_Netto_(new QAction(this)), mi_ZapiszWykres_(new QAction(this)),
      mi_Raport_(new QAction(this))
{
    setObjectName(QStringLiteral("frm_Wykres"));
    setWindowTitle(zw::napis(zw::Napis::Tytul, 0));
    setMinimumSize(kMinimumSize);
    resize(kClientSize);

    pnl_Wykres_->setObjectName(QStringLiteral("pnl_Wykres_"));
    pnl_Wykres_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnl_Wykres_->setLineWidth(kBevel);
    QPalette white = pnl_Wykres_->palette();
    white.setColor(QPalette::Window, Qt::white);
    pnl_Wykres_->setPalette(white);
    pnl_Wykres_->setAutoFillBackground(true);
    pnl_Wykres_->setGeometry(rect());

    img_Wykres_->setCursor(Qt::CrossCursor);
    img_Wykres_->setMouseTracking(true);
    img_Wykres_->installEventFilter(this);
    img_Wykres_->setSurfaceSize(img_Wykres_->size());

    // The integration options and the chart's files, in the window's context menu so that
    // no control moves.
    act_Dokladne_->setObjectName(QStringLiteral("act_Dokladne_"));
    act_Netto_->setObjectName(QStringLiteral("act_Netto_"));
    for (QAction *action : {act_Dokladne_, act_Netto_}) {
        action->setCheckable(true);
        addAction(action);
        connect(action, &QAction::triggered, this, [this] { zw::guard(this, [this] { integrationOptionToggled(); }); });
    }
    mi_ZapiszWykres_->setObjectName(QStringLiteral("mi_ZapiszWykres_"));
    mi_Raport_->setObjectName(QStringLiteral("mi_Raport_"));
    // The menu's keys, shown beside its entries: E for exact, N for net, S saves, R reports.
    act_Dokladne_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    act_Netto_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mi_ZapiszWykres_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mi_Raport_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    for (QAction *action : {act_Dokladne_, act_Netto_, mi_ZapiszWykres_, mi_Raport_})
        action->setShortcutVisibleInContextMenu(true);
    // Enabled by the repaints while the curves match the inputs.
    mi_Raport_->setEnabled(false);
    addAction(mi_ZapiszWykres_);
    addAction(mi_Raport_);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    setTexts();
    connect(mi_ZapiszWykres_, &QAction::triggered, this, [this] { zw::guard(this, [this] { saveChartFile(); }); });
    connect(mi_Raport_, &QAction::triggered, this, &Tfrm_Wykres::reportRequested);

    sfd_ZapiszWykres_.defaultSuffix = QStringLiteral("png");

    FormCreate();
}

void Tfrm_Wykres::requestRepaint()
{
    zw::guard(this, [this] { FormPaint(); });
}

void Tfrm_Wykres::showAndRepaint()
{
    // Told the client area's position, the window manager puts it back where it was,
    // whatever its frame.
    if (isHidden() && closedAt_)
        windowHandle()->setPosition(*closedAt_);
    show();
    raise();
    activateWindow();
    requestRepaint();
}

void Tfrm_Wykres::setTitle(const QString &title)
{
    setWindowTitle(title);
}

void Tfrm_Wykres::setLanguage(int jezyk)
{
    jezyk_ = jezyk;
    setTexts();
    requestRepaint();
}

namespace {

bool sameCasesOtherwise(const std::vector<zw::LoadCaseMarker> &a, const std::vector<zw::LoadCaseMarker> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto &x, const auto &y) {
        return x.number == y.number && x.MEd == y.MEd && x.NEd == y.NEd && x.holds == y.holds && x.name == y.name
               && x.fire == y.fire;
    });
}

} // namespace

void Tfrm_Wykres::setLoadCaseMarkers(std::vector<zw::LoadCaseMarker> markers)
{
    // Another selection of the same cases: the chart as last painted without a selection,
    // and the selected markers over it, instead of every marker again.
    const bool selectionOnly = sameCasesOtherwise(markers, loadCaseMarkers_)
                               && unselectedChart_.size() == img_Wykres_->picture().size();
    loadCaseMarkers_ = std::move(markers);
    if (!selectionOnly) {
        requestRepaint();
        return;
    }
    zw::guard(this, [this] {
        img_Wykres_->picture() = unselectedChart_;
        zw::paintSelectedLoadCases(img_Wykres_->picture(), scale_, chartValue());
        img_Wykres_->update();
    });
}

void Tfrm_Wykres::setResults(const zw::CalculationResults &results)
{
    results_ = results;
    current_ = true;
    designPoint_ = results.designPoint;
}

void Tfrm_Wykres::resultsOutOfDate()
{
    current_ = false;
    designPoint_.reset();
}

void Tfrm_Wykres::setDesignPoint(zw::TSilaMoment point)
{
    designPoint_ = point;
}

zw::IntegrationOptions Tfrm_Wykres::integrationOptions() const
{
    return {act_Dokladne_->isChecked(), act_Netto_->isChecked()};
}

void Tfrm_Wykres::setIntegrationOptions(zw::IntegrationOptions options)
{
    if (options == integrationOptions())
        return;
    act_Dokladne_->setChecked(options.exact);
    act_Netto_->setChecked(options.net);
    emit integrationChanged();
}

zw::ChartValue Tfrm_Wykres::chartValue() const
{
    zw::ChartValue value = results_ ? zw::chartValue(*results_, zw::translated, loadCaseMarkers_) : zw::ChartValue{};
    value.current = current_;
    value.designPoint = designPoint_;
    return value;
}

void Tfrm_Wykres::setTexts()
{
    act_Dokladne_->setText(zw::napis(zw::Napis::CalkowanieDokladne, jezyk_));
    act_Netto_->setText(zw::napis(zw::Napis::PrzekrojNetto, jezyk_));
    mi_ZapiszWykres_->setText(zw::napis(zw::Napis::ZapiszWykres, jezyk_));
    mi_Raport_->setText(zw::napis(zw::Napis::Raport, jezyk_));
    sfd_ZapiszWykres_.setTexts(tr("Saving the chart"), tr("chart_N-M", "proposed file name"),
                               tr("PNG image (*.png)|*.png|SVG drawing (*.svg)|*.svg|PDF document (*.pdf)|*.pdf"));
}

void Tfrm_Wykres::saveChartFile()
{
    const auto choice = zw::chooseFileRemembered(this, sfd_ZapiszWykres_);
    if (!choice)
        return;
    QString fileName = choice->fileName;
    if (!zw::chartFormatOf(fileName)) {
        const int filter = std::clamp(choice->filterIndex, 1, static_cast<int>(std::size(kChartFilters)));
        fileName += QLatin1Char('.') + zw::chartSuffix(kChartFilters[filter - 1]);
    }
    // At the picture's size in logical pixels: the file is the same on any screen.
    zw::writeChartFile(fileName, img_Wykres_->picture().deviceIndependentSize().toSize(), chartValue());
}

QWidget *Tfrm_Wykres::chartImage() const
{
    return img_Wykres_;
}

const QImage &Tfrm_Wykres::picture() const
{
    return img_Wykres_->picture();
}

void Tfrm_Wykres::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    zw::guard(this, [this] { FormResize(); });
}

// FormCloseQuery: the window is only hidden, to come back at the next calculation.
void Tfrm_Wykres::closeEvent(QCloseEvent *event)
{
    event->ignore();
    closedAt_ = geometry().topLeft();
    hide();
}

void Tfrm_Wykres::keyPressEvent(QKeyEvent *event)
{
    // The context menu from the keyboard, at the chart's top-left corner: Shift+F10, and
    // the Menu key where the window system does not make it a context menu itself (X11
    // opens the menu at the pointer).
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (!menuKey && !shiftF10) {
        QWidget::keyPressEvent(event);
        return;
    }
    const QPoint at = img_Wykres_->mapTo(this, QPoint());
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, mapToGlobal(at), event->modifiers());
    QCoreApplication::sendEvent(this, &menu);
}

bool Tfrm_Wykres::event(QEvent *event)
{
    // On another screen, perhaps of another pixel ratio: painted anew once there.
    if (event->type() == QEvent::ScreenChangeInternal)
        QMetaObject::invokeMethod(this, &Tfrm_Wykres::requestRepaint, Qt::QueuedConnection);
    return QWidget::event(event);
}

bool Tfrm_Wykres::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == img_Wykres_ && event->type() == QEvent::MouseMove) {
        const QPoint position = static_cast<QMouseEvent *>(event)->position().toPoint();
        zw::guard(this, [this, position] { img_Wykres_MouseMove(position); });
    }
    if (watched == img_Wykres_ && event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QString tip = markerTip(help->pos());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, img_Wykres_);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Tfrm_Wykres::FormCreate()
{
    zw::Inicjuj_Skale(scale_);
}

// The panel fills the client area and the image fills the panel inside its bevel; the
// bitmap follows the image's size and is painted anew.
void Tfrm_Wykres::FormResize()
{
    pnl_Wykres_->setGeometry(rect());
    img_Wykres_->setGeometry(pnl_Wykres_->contentsRect());
    FormPaint();
}

void Tfrm_Wykres::FormPaint()
{
    // A bitmap of the image's size at the pixel ratio of the screen the window is on now.
    img_Wykres_->setSurfaceSize(img_Wykres_->size());
    zw::ChartValue value = chartValue();
    // A report needs results that match the inputs.
    mi_Raport_->setEnabled(value.current);
    // Painted without a selection and kept, so that another selection costs only its markers.
    unselectedChart_ = QImage();
    for (zw::LoadCaseMarker &marker : value.loadCases)
        marker.selected = false;
    zw::paintChart(img_Wykres_->picture(), scale_, value);
    unselectedChart_ = img_Wykres_->picture();
    zw::paintSelectedLoadCases(img_Wykres_->picture(), scale_, chartValue());
    img_Wykres_->update();
}

void Tfrm_Wykres::integrationOptionToggled()
{
    emit integrationChanged();
}

QString Tfrm_Wykres::markerTip(const QPoint &position) const
{
    const zw::ChartValue value = chartValue();
    const auto found = zw::loadCaseAt(scale_, value, img_Wykres_->height(), position);
    return found ? zw::markerTip(value.loadCases[*found], jezyk_) : QString();
}

void Tfrm_Wykres::img_Wykres_MouseMove(const QPoint &position)
{
    setWindowTitle(zw::chartReadout(scale_, img_Wykres_->height(), position.x(), position.y()));
}
