#include "window/application_setup.hpp"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "window/song_font.hpp"

namespace gasfill {

namespace {

// Qt's own texts (the entry boxes' context menus, the message buttons) in the
// user's language, from the translations Qt installs beside itself.
void loadQtTranslations() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace

void setUpApplication() {
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    registerSongSubstitutes();
    loadQtTranslations();
}

}  // namespace gasfill
