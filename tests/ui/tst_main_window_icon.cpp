// The windows carry the program's icon: the picture the applications menu shows.

#include "main_window_support.h"

#include <QIcon>
#include <QImage>

// Compares the icon of the main window and of its chart window, pixel by pixel, with the menu's
// PNG files under ZW_ICON_DIR, once for each size in the data table. Both pictures are converted
// to ARGB32 first, because QImage's comparison also takes the pixel format into account.
class tst_MainWindowIcon : public QObject {
    Q_OBJECT

private slots:
    void windowsShowTheMenuIcon_data();
    void windowsShowTheMenuIcon();
};

void tst_MainWindowIcon::windowsShowTheMenuIcon_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 48, 256})
        QTest::addRow("%d pixels", size) << size;
}

void tst_MainWindowIcon::windowsShowTheMenuIcon()
{
    QFETCH(int, size);
    const QImage menuIcon =
        QImage(QStringLiteral(ZW_ICON_DIR "/%1x%1/apps/zerwinta.png").arg(size)).convertToFormat(QImage::Format_ARGB32);
    // A PNG that is missing or unreadable gives a null image of size 0 × 0, so it fails here.
    QCOMPARE(menuIcon.size(), QSize(size, size));
    MainWindowFixture f;
    const auto *chart = f.window->findChild<Tfrm_Wykres *>();
    QVERIFY(chart);
    for (const QWidget *window : {static_cast<const QWidget *>(f.window.get()), static_cast<const QWidget *>(chart)}) {
        const QImage shown =
            window->windowIcon().pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(shown == menuIcon, qPrintable(window->objectName()));
    }
}

QTEST_MAIN(tst_MainWindowIcon)
#include "tst_main_window_icon.moc"
