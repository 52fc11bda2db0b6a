#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/startup.h"
#include "app/translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>

#include <cstdio>

namespace {

// The program's own options; Qt's (-style, -platform, ...) are Qt's business.
struct CommandLine
{
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the version and exit.")};

    CommandLine()
    {
        parser.addOption(help);
        parser.addOption(version);
    }

    // Built here rather than by the parser, which needs an application object, and so a
    // display, to write it.
    static QString usage()
    {
        return QStringLiteral("Usage: orvalen [options]\n"
                              "A date calculator: days between dates, working days, the Chinese "
                              "calendar.\n\n"
                              "Options:\n"
                              "  -h, --help     Show this help and exit.\n"
                              "  -v, --version  Show the version and exit.\n");
    }
};

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// What is left once Qt has taken its own options must be ours; otherwise says what is wrong, and
// how to ask, on standard error.
bool argumentsAreOurs(CommandLine &commandLine)
{
    if (commandLine.parser.parse(QCoreApplication::arguments())
        && commandLine.parser.positionalArguments().isEmpty())
        return true;
    const QString error = commandLine.parser.errorText().isEmpty()
        ? QStringLiteral("unexpected argument '%1'")
              .arg(commandLine.parser.positionalArguments().constFirst())
        : commandLine.parser.errorText();
    std::fputs(qPrintable(QStringLiteral("orvalen: %1\n").arg(error) + CommandLine::usage()),
               stderr);
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // Help and the version need no window, and no display either.
    CommandLine commandLine;
    commandLine.parser.parse(argumentsOf(argc, argv));
    if (commandLine.parser.isSet(commandLine.help)) {
        std::fputs(qPrintable(CommandLine::usage()), stdout);
        return 0;
    }
    if (commandLine.parser.isSet(commandLine.version)) {
        std::fputs("orvalen " ORVALEN_VERSION "\n", stdout);
        return 0;
    }

    const bool sessionReachable = graphicalSessionReachable(argc, argv);
    if (!sessionReachable) {
        // Without a display Qt would abort. Only Qt knows which arguments are its own, so it still
        // sorts them out, on a platform that needs no display and with its remarks kept quiet.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    }
    const std::unique_ptr<QApplication> application = makeApplication(argc, argv);
    if (!argumentsAreOurs(commandLine))
        return 2;
    if (!sessionReachable) {
        std::fputs("orvalen: no graphical session: neither an X display (DISPLAY) nor a Wayland "
                   "display (WAYLAND_DISPLAY) can be reached; start orvalen on a desktop.\n",
                   stderr);
        return 1;
    }
    // Names the data folder too: ~/.local/share/orvalen/.
    QApplication::setApplicationName(QStringLiteral("orvalen"));
    QApplication::setApplicationVersion(QStringLiteral(ORVALEN_VERSION));
    installTranslations(*application, chooseLanguage(QLocale::system().uiLanguages()));

    MainWindow window;
    window.show();
    if (QLocale().language() == QLocale::Chinese && !drawsChinese(window.font())) {
        // In English: without a Chinese font no Chinese word of it could be read.
        std::fputs("orvalen: no font on this machine draws Chinese, so the window's texts are "
                   "empty boxes; install one, for example the package fonts-noto-cjk.\n",
                   stderr);
        showMessageBox(&window,
                       {QStringLiteral("No font on this machine draws Chinese, so the window's "
                                       "texts are empty boxes.\n\nInstall a Chinese font, for "
                                       "example the package fonts-noto-cjk:\n"
                                       "sudo apt install fonts-noto-cjk"),
                        QStringLiteral("Orvalen"), true});
    }
    return QApplication::exec();
}
