#pragma once
// The program's own pictures, drawn in code: the two flags that switch the language,
// the flame beside the fire fields and the logo that shows the about message. Each is
// `size` logical pixels, drawn with the pixels of a screen of the given pixel ratio.

#include <QImage>
#include <QSize>

namespace zw::pictures {

QImage polishFlag(const QSize &size, qreal ratio);
QImage unitedKingdomFlag(const QSize &size, qreal ratio);
QImage flame(const QSize &size, qreal ratio);
QImage logo(const QSize &size, qreal ratio);

} // namespace zw::pictures
