#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/startup.h"
#include "texts/translations.h"

#include <QApplication>
#include <QFontDatabase>

#include <cstdio>

// Called by the program `orvalen` with the arguments it found to be the window's.
extern "C" int orvalen_window(int argc, char *argv[])
{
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
