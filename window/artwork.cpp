/*
 * Builds resource paths from a picture's name and a size suffix, and loads pixmaps and the window
 * icon from them.
 */
#include "window/artwork.hpp"

namespace gasfill {

namespace {

QString resourcePath(QStringView name, QStringView suffix) {
    return QStringLiteral(":/assets/%1%2.png").arg(name, suffix);
}

}  // namespace

QPixmap loadArtwork(QStringView name, qreal devicePixelRatio) {
    // A fractional ratio such as 1.25 already takes the double-size picture, which is then scaled
    // down.
    if (devicePixelRatio <= 1.0) return QPixmap(resourcePath(name, u""));
    QPixmap picture(resourcePath(name, u"@2x"));
    picture.setDevicePixelRatio(2.0);
    return picture;
}

QIcon windowIconArtwork() {
    QIcon icon;
    icon.addFile(resourcePath(u"icon", u""));
    icon.addFile(resourcePath(u"icon", u"@2x"));
    return icon;
}

}  // namespace gasfill
