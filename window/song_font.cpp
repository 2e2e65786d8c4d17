/*
 * Names one font family and its fallbacks; songFont registers the fallbacks before it builds each
 * font, so its callers need no setup call and may come in any order.
 */
#include "window/song_font.hpp"

namespace gasfill {

QString songFamily() {
    return QStringLiteral("宋体");
}

QStringList songSubstitutes() {
    return {QStringLiteral("SimSun"), QStringLiteral("NSimSun"), QStringLiteral("AR PL SungtiL GB"),
            QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC")};
}

void registerSongSubstitutes() {
    // insertSubstitutions appends only the names not yet listed.
    QFont::insertSubstitutions(songFamily(), songSubstitutes());
}

QFont songFont(int pointSize, QFont::Weight weight) {
    registerSongSubstitutes();
    return QFont(songFamily(), pointSize, weight);
}

}  // namespace gasfill
