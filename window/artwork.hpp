// The pictures compiled into the program as Qt resources.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QStringView>

namespace gasfill {

// The picture `name` ("background", "Image1", ...) for a screen with
// `devicePixelRatio`: name@2x.png above a ratio of 1, carrying ratio 2 so that
// it covers the same device-independent size as name.png.
QPixmap loadArtwork(QStringView name, qreal devicePixelRatio);

// The 32 x 32 window icon, with its 64 x 64 variant.
QIcon windowIconArtwork();

}  // namespace gasfill
