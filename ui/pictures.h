#pragma once
// The program's own pictures, drawn in code: the two flags that switch the language,
// the flame beside the fire fields and the logo that shows the about message.

#include <QImage>
#include <QSize>

namespace zw::pictures {

QImage polishFlag(const QSize &size);
QImage unitedKingdomFlag(const QSize &size);
QImage flame(const QSize &size);
QImage logo(const QSize &size);

} // namespace zw::pictures
