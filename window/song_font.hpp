// The window's typeface "宋体" (SimSun) and the Song faces that stand in for
// it where SimSun is not installed.
#pragma once

#include <QFont>
#include <QStringList>

namespace gasfill {

// "宋体".
QString songFamily();

// The faces tried in place of "宋体", in order: SimSun under its Latin and
// its fixed-pitch name, then Song and Ming faces that Linux distributions ship.
QStringList songSubstitutes();

// Registers songSubstitutes() for "宋体"; without it fontconfig falls back to a
// sans face. Registering again changes nothing.
void registerSongSubstitutes();

// "宋体" at `pointSize` points; registers the substitutes first.
QFont songFont(int pointSize, QFont::Weight weight = QFont::Normal);

}  // namespace gasfill
