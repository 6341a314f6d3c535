// Marrowlake Imaging: starts into the main window and ends when it is closed.
#include <QApplication>
#include <QScreen>

#include "main_window.h"
#include "qt_toolkit.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quillmoor"));
    QApplication::setApplicationName(QStringLiteral("Marrowlake Imaging"));
    QApplication::setDesktopFileName(QStringLiteral("marrowlake"));

    QtToolkit toolkit;
    MainWindow window(toolkit);
    toolkit.SetMainWindow(&window);
    window.RunStartUp();

    if (const QScreen* screen = window.screen()) {
        window.move(screen->availableGeometry().center() - window.rect().center());
    }
    window.show();
    return QApplication::exec();
}
