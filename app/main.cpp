#include "app/mainwindow.h"
#include "app/messagebox.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvalen"));
    QApplication::setApplicationVersion(QStringLiteral("1.2.1"));
    installQtTranslation(application);

    MainWindow window;
    window.show();
    return QApplication::exec();
}
