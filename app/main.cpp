#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/startup.h"
#include "texts/translations.h"

#include <QApplication>
#include <QFontDatabase>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Built here rather than by Qt, which needs an application object, and so a display, to write it.
constexpr const char *usage
    = "Usage: orvalen [options]\n" ORVALEN_SUMMARY "\n\n"
      "Options:\n"
      "  -h, --help     Show this help and exit.\n"
      "  -v, --version  Show the version and exit.\n\n"
      "Qt's own options are passed on to Qt: -platform, -platformpluginpath, -platformtheme,\n"
      "-plugin, -qwindowgeometry, -qwindowicon, -qwindowtitle, -reverse, -session, -style,\n"
      "-stylesheet, -widgetcount and, on X11, -display and -geometry.\n";

// An answer that cannot be written (a full disk, a closed pipe) is a failure, as with any program
// whose output is its answer.
int answer(const char *text)
{
    if (std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0)
        return 0;
    std::fprintf(stderr, "orvalen: write error: %s\n", std::strerror(errno));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // The arguments are read before Qt sees them: help and the version need no window, and no
    // display either, and a bad argument is refused before Qt would act on the others.
    const CommandLine commandLine = readCommandLine(argc, argv);
    if (!commandLine.refusal.empty()) {
        // One line, as for every other failure; the usage is one --help away.
        std::fprintf(stderr, "orvalen: %s; try 'orvalen --help'.\n", commandLine.refusal.c_str());
        return 2;
    }
    switch (commandLine.request) {
    case CommandLine::Request::Help:
        return answer(usage);
    case CommandLine::Request::Version:
        return answer("orvalen " ORVALEN_VERSION "\n");
    case CommandLine::Request::Window:
        break;
    }

    const std::unique_ptr<QApplication> application = makeApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orvalen"));
    QApplication::setApplicationVersion(QStringLiteral(ORVALEN_VERSION));
    installTranslations(*application, chooseLanguage(QProcessEnvironment::systemEnvironment()));

    MainWindow window;
    window.show();
    // A platform that knows no font at all (minimal) says nothing about the machine's fonts.
    if (languageRow(installedLanguage()).writtenInChinese && !QFontDatabase::families().isEmpty()
        && !drawsChinese(window.font())) {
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
