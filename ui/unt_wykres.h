#pragma once
// The chart window frm_Wykres: a secondary top-level window owned by the main window,
// showing the interaction chart in its image img_Wykres_ and the model coordinates under
// the pointer in its caption; over a load case's marker a tip names the case and gives its
// η. It draws the results its owner last gave it, with the load
// cases' markers it was last given. Closing it only hides it.

#include "painting/chart_painting.h"
#include "platform/qt/choices.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QAction;
class QFrame;

namespace zw {
class ImageControl;
}

class Tfrm_Wykres : public QWidget {
    Q_OBJECT
public:
    // Hidden, with a client area of 484 × 462 and the creation values of the scale.
    explicit Tfrm_Wykres(QWidget *owner);

    // Repaints the chart into the bitmap and shows it; for every repaint request (after a
    // calculation, an input change, a grid-step change or the design point). A failure
    // of the painting goes to the application's error reporter.
    void requestRepaint();
    // Brings the window up (shown again at the size and position it had, if hidden) and
    // repaints.
    void showAndRepaint();
    // The caption: the title of the current language, also while hidden.
    void setTitle(const QString &title);
    // The results drawn from the next repaint on, their curves current, with their design
    // point.
    void setResults(const zw::CalculationResults &results);
    // The curves no longer match the inputs: a blank chart from the next repaint on, over
    // the last results' range (which the pointer's coordinates read), without a design point.
    void resultsOutOfDate();
    // The design point of "Pokaż (NEd, MEd)", drawn from the next repaint on.
    void setDesignPoint(zw::TSilaMoment point);
    // The integration the context menu's options choose.
    zw::IntegrationOptions integrationOptions() const;
    // Checks the options as `options` has them (a loaded project's); integrationChanged()
    // follows when that changes them.
    void setIntegrationOptions(zw::IntegrationOptions options);
    // The load cases' markers drawn over the curves from now on; repaints.
    void setLoadCaseMarkers(std::vector<zw::LoadCaseMarker> markers);
    // The language of the context menu and the chart's note (0 Polish, 1 English); repaints.
    void setLanguage(int jezyk);

    // "Zapisz wykres…": the file dialog, then the chart at the picture's size in the
    // format of the file name's suffix or, for a name without one, of the chosen filter.
    void saveChartFile();

    // The context menu's checkable options "Całkowanie dokładne" and "Przekrój netto".
    QAction *exactAction() const { return act_Dokladne_; }
    QAction *netAction() const { return act_Netto_; }

signals:
    // The user chose another integration of the curves (integrationOptions()): the curves
    // are out of date.
    void integrationChanged();
    // "Raport PDF…" was chosen; the owner knows the language and the input file.
    void reportRequested();

public:
    // The image control, whose size is the chart picture's, and its bitmap.
    QWidget *chartImage() const;
    const QImage &picture() const;
    const zw::ChartScale &scale() const { return scale_; }

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // The Menu key and Shift+F10 open the context menu.
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormResize();
    void FormPaint();
    void img_Wykres_MouseMove(const QPoint &position);
    // The tip over the marker at the image's pixel `position`: the case's name and η; empty elsewhere.
    QString markerTip(const QPoint &position) const;
    void integrationOptionToggled();
    // The texts of the context menu and the save dialog in the window's language.
    void setTexts();
    zw::ChartValue chartValue() const;

    QFrame *const pnl_Wykres_;
    zw::ImageControl *const img_Wykres_;
    zw::ChartScale scale_;
    QAction *const act_Dokladne_;
    QAction *const act_Netto_;
    QAction *const mi_ZapiszWykres_;
    QAction *const mi_Raport_;
    zw::FileDialogSettings sfd_ZapiszWykres_;
    int jezyk_ = 0;
    std::optional<zw::CalculationResults> results_;
    bool current_ = false; // results_ match the inputs
    std::optional<zw::TSilaMoment> designPoint_;
    std::vector<zw::LoadCaseMarker> loadCaseMarkers_;
    // The chart of the last repaint with no case selected (null while none is complete).
    QImage unselectedChart_;
    // Where the user left the window (its client area's top-left corner) when closing it:
    // a window manager places a window that is shown again afresh unless told where.
    std::optional<QPoint> closedAt_;
};
