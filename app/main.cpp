// Marrowlake Imaging: starts into the main window and ends when it is closed.
#include <QApplication>
#include <QScreen>

#include "app/application_title.h"
#include "app/main_window.h"
#include "app/qt_toolkit.h"
#include "base/settings.h"

int main(int argc, char* argv[]) {
    using namespace marrowlake;
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QLatin1String(kSettingsOrganization));
    QApplication::setApplicationName(QLatin1String(kProductName));
    QApplication::setDesktopFileName(QStringLiteral(MARROWLAKE_DESKTOP_ID));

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
