#include "window/application_setup.hpp"

#include <QGuiApplication>

#include "window/song_font.hpp"

namespace gasfill {

void setUpApplication() {
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    registerSongSubstitutes();
}

}  // namespace gasfill
