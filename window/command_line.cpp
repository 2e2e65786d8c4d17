/*
 * Answers help, version and faulty arguments before the window program starts, and otherwise lets
 * it go on. The arguments are parsed with a temporary core application, which is gone when the
 * function returns, so the caller can then create its own application object. Qt's options are
 * declared to the parser only so that they are not reported as unknown; their values are never
 * used here.
 */
#include "window/command_line.hpp"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace gasfill {

namespace {

// The options QGuiApplication and QApplication take from the command line,
// which they remove before the program sees the rest.
const char* const kQtValueOptions[] = {"platform",        "platformpluginpath",
                                       "platformtheme",   "plugin",
                                       "qwindowgeometry", "qwindowicon",
                                       "qwindowtitle",    "display",
                                       "style",           "stylesheet",
                                       "session",         "name",
                                       "qmljsdebugger",   "dialogs"};
// These stand alone; listing an option that takes a value here would leave its value behind as an
// unexpected argument.
const char* const kQtFlagOptions[] = {"reverse", "nograb", "dograb", "widgetcount", "sync"};

// Writes UTF-8 bytes whatever the locale, and flushes so that the text is out before the program
// ends.
void print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

}  // namespace

std::optional<int> handleCommandLine(int argc, char* argv[]) {
    // A plain start skips the temporary application and the parser altogether.
    if (argc <= 1) return std::nullopt;
    // No display is needed to read the arguments.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("gasfill"));
    QCoreApplication::setApplicationVersion(QStringLiteral(GASFILL_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "gasfill: the permitted filling mass of liquefied-gas cylinders, in a small window.\n"
        "It takes no arguments; gasfill-cli does the same calculations on the command line."));
    // Without this mode "-platform" would be read as a cluster of one-letter options, beginning
    // with -p.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    for (const char* name : kQtValueOptions) {
        // The value name makes the parser take the next argument too: in "-platform offscreen" the
        // second word is consumed and does not count as positional.
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlagOptions) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // parse() only reports, whereas process() would print and end the program by itself.
    const bool parsed = parser.parse(QCoreApplication::arguments());
    // addHelpOption also registers "help-all", an option of its own that the returned help option
    // does not cover.
    if (parsed && (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")))) {
        print(stdout, parser.helpText());
        return 0;
    }
    if (parsed && parser.isSet(version)) {
        print(stdout, QStringLiteral("gasfill %1\n").arg(QCoreApplication::applicationVersion()));
        return 0;
    }
    // Empty after a successful parse, so an empty problem further down means that there is nothing
    // to complain about.
    QString problem = parser.errorText();
    if (parsed && !parser.positionalArguments().isEmpty())
        problem =
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().front());
    if (problem.isEmpty()) return std::nullopt;
    print(stderr, QStringLiteral("gasfill: %1\n\n%2").arg(problem, parser.helpText()));
    return 2;
}

}  // namespace gasfill
