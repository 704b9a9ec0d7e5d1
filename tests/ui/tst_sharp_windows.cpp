// On a screen of twice the pixels (QT_SCALE_FACTOR=2) the section view and the chart are
// painted with the screen's pixels, not painted small and scaled up: the windows show,
// pixel for pixel, the painting of their picture at ratio 2 (whose sharpness the painting
// tests check); so do the flags, the logo and the flame. A chart file is the same as on
// any screen.

#include "main_window_support.h"

#include "painting/chart_painting.h"
#include "painting/section_painting.h"
#include "platform/qt/image_control.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace zw;

namespace {

constexpr double kRatio = 2;

// An image for the screen, `size` logical pixels.
QImage surface(QSize size)
{
    QImage image(size * kRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(kRatio);
    return image;
}

// What the control shows on the screen, pixel for pixel.
QImage shown(QWidget *control)
{
    QImage image = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(kRatio);
    return image;
}

} // namespace

class tst_SharpWindows : public QObject {
    Q_OBJECT

private slots:
    void init() { f = std::make_unique<MainWindowFixture>(); }
    void cleanup() { f.reset(); }

    void sectionViewAtScreenRatio();
    void chartAtScreenRatio();
    void picturesAtScreenRatio();

private:
    std::unique_ptr<MainWindowFixture> f;
};

void tst_SharpWindows::sectionViewAtScreenRatio()
{
    QVERIFY(f->showActive());
    QCOMPARE(f->window->devicePixelRatioF(), kRatio);
    QWidget *view = f->window->findChild<QWidget *>(QStringLiteral("img_Przekroj_"));
    f->window->Rysuj_Przekroj();
    const QImage &picture = f->window->sectionPicture();
    QCOMPARE(picture.devicePixelRatio(), kRatio);
    QImage expected = surface(view->size());
    paintSection(expected, sectionGeometry(sectionTexts(*f->window)), f->window->showsLayoutB());
    QCOMPARE(picture, expected);
    QCOMPARE(shown(view), expected);
}

void tst_SharpWindows::chartAtScreenRatio()
{
    QVERIFY(f->showActive());
    f->button("btn_Oblicz_")->click();
    Tfrm_Wykres *chart = f->window->chartWindow();
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    QCOMPARE(chart->picture().devicePixelRatio(), kRatio);
    QImage expected = surface(chart->chartImage()->size());
    ChartScale scale;
    paintChart(expected, scale, f->resultsChart());
    QCOMPARE(chart->picture(), expected);
    QCOMPARE(shown(chart->chartImage()), expected);

    // "Zapisz wykres…" writes the chart at the window's size in logical pixels.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wykres.png"));
    f->choices.fileAnswers.push_back({path, 1});
    chart->saveChartFile();
    QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32),
             renderChart(chart->chartImage()->size(), f->resultsChart()));
}

// The flags, the logo and the flame too are drawn with the screen's pixels; the opaque
// ones are shown as they are drawn.
void tst_SharpWindows::picturesAtScreenRatio()
{
    QVERIFY(f->showActive());
    for (const char *name : {"img_Polski_", "img_English_", "img_LogoQeld_", "img_Pozar_"}) {
        auto *control = f->window->findChild<ImageControl *>(QLatin1String(name));
        QVERIFY(control);
        const QImage &picture = control->picture();
        QCOMPARE(picture.devicePixelRatio(), kRatio);
        QCOMPARE(picture.size(), control->pictureRect().size() * kRatio);
        if (picture.pixelColor(0, 0).alpha() == 255)
            QVERIFY2(shown(control) == picture.convertToFormat(QImage::Format_RGB32), name);
    }
}

int main(int argc, char **argv)
{
    // Every screen of the test has twice the pixels, as set before the application starts.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(kRatio));
    QApplication application(argc, argv);
    tst_SharpWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sharp_windows.moc"
