/*
 * Loads a picture's artwork at its first show, then reuses it.
 */
#include "window/highlight_picture.hpp"

#include "window/artwork.hpp"

namespace gasfill {

void HighlightPicture::showEvent(QShowEvent* event) {
    // The objectName must be set before this.
    if (pixmap().isNull()) setPixmap(loadArtwork(objectName(), devicePixelRatioF()));
    QLabel::showEvent(event);
}

}  // namespace gasfill
