// Build tool: renders the program's SVG icon into the PNG sizes that menus and window
// decorations use.  render_icon ICON.svg SIZE OUT.png [SIZE OUT.png ...]

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Handles the size and output pairs one after another, so a failure at a later pair leaves the
// earlier PNGs written. Returns 2 for wrong arguments and 1 for a file that cannot be read or
// written.
int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // The program name and the SVG make two, each pair adds two: 4 for one size, 6 for two. An odd
    // count means a size without its output.
    if (args.size() < 4 || args.size() % 2 != 0) {
        std::fprintf(stderr, "usage: render_icon ICON.svg SIZE OUT.png [SIZE OUT.png ...]\n");
        return 2;
    }
    QSvgRenderer svg(args[1]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "render_icon: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    for (qsizetype i = 2; i < args.size(); i += 2) {
        // toInt gives 0 for text that is no number, so the range check rejects that too.
        const int size = args[i].toInt();
        if (size < 1 || size > 1024) {
            std::fprintf(stderr, "render_icon: '%s' is not a size from 1 to 1024\n", qPrintable(args[i]));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage starts with undefined pixels, which would show wherever the drawing leaves
        // gaps.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
        painter.end();
        const QString out = args[i + 1];
        if (!QDir().mkpath(QFileInfo(out).path()) || !image.save(out, "PNG")) {
            std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(out));
            return 1;
        }
    }
    return 0;
}
