#include "app/mainwindow.h"
#include "app/messagebox.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Names the data folder too: ~/.local/share/orvalen/.
    QApplication::setApplicationName(QStringLiteral("orvalen"));
    QApplication::setApplicationVersion(QStringLiteral(ORVALEN_VERSION));
    installQtTranslation(application);

    MainWindow window;
    window.show();
    return QApplication::exec();
}
