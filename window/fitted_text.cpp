#include "window/fitted_text.hpp"

#include <QFontMetrics>
#include <QLabel>

#include "window/song_font.hpp"

namespace gasfill {

namespace {

// Smaller than this a bold Song face is hard to read on the cyan box.
constexpr int kSmallestPointSize = 9;

}  // namespace

void showFitted(QLabel& display, const QString& text, int pointSize, bool mayCut) {
    const int width = display.contentsRect().width();
    QFont font = songFont(pointSize, QFont::Bold);
    while (font.pointSize() > kSmallestPointSize &&
           QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPointSize(font.pointSize() - 1);
    display.setFont(font);
    const QFontMetrics metrics(font);
    display.setText(mayCut && metrics.horizontalAdvance(text) > width
                        ? metrics.elidedText(text, Qt::ElideRight, width)
                        : text);
}

}  // namespace gasfill
