// Marrowlake Imaging: starts into the main window and ends when it is closed.
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <thread>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include "app/application_title.h"
#include "app/command_line.h"
#include "app/main_window.h"
#include "app/qt_toolkit.h"
#ifdef Q_OS_UNIX
#include "app/stop_signals.h"
#endif
#include "base/settings.h"
#include "base/translations.h"
#include "convert/converter_folder.h"

int main(int argc, char* argv[]) {
    using namespace marrowlake;
    // --help and --version answer without a display: no window, no graphical application.
    QStringList given;
    for (int i = 1; i < argc; ++i) {
        given.append(QString::fromLocal8Bit(argv[i]));
    }
    if (InformationRequested(given)) {
        // A core application only, so the usage is printed in the user's language.
        const QCoreApplication core(argc, argv);
        const Translations translations(QCoreApplication::applicationDirPath());
        std::fputs(InformationRequested(given)->toLocal8Bit().constData(), stdout);
        return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    QApplication application(argc, argv);
    // Before any text is made: every caption, message and Qt dialog in the user's language.
    const Translations translations(QCoreApplication::applicationDirPath());
    QApplication::setOrganizationName(QLatin1String(kSettingsOrganization));
    QApplication::setApplicationName(QLatin1String(kProductName));
    QApplication::setDesktopFileName(QStringLiteral(MARROWLAKE_DESKTOP_ID));

#ifdef Q_OS_UNIX
    // SIGTERM, SIGHUP and SIGINT end the program as closing the window does.
    const StopSignals stop_signals;
#endif
    // Converter folders left by earlier runs whose program was killed; never one in use. On a
    // thread of its own, so a base on a share that stopped answering never holds the start.
    try {
        std::thread([bases = ConverterFolderBases()] { SweepConverterFolders(bases); }).detach();
    } catch (const std::system_error&) {
        SweepConverterFolders();
    }

    QtToolkit toolkit;
    MainWindow window(toolkit);
    toolkit.SetMainWindow(&window);
#ifdef Q_OS_UNIX
    CloseOnStopSignals(stop_signals, window);
#endif
    window.RunStartUp();
    if (toolkit.EndRequested()) {
        return 0;  // a stop signal during start-up
    }

    window.ShowInPlace();
    // Files and folders named on the command line ("Open with") join the list once the window
    // is up, so a large tree is read with the window already live.
    // As bytes: Qt's own decoding would turn a name that is not UTF-8 into another name.
    // QApplication has taken its own options out of argv by now.
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.append(QByteArray(argv[i]));
    }
    const QString working_folder = QDir::currentPath();
    QTimer::singleShot(0, &window, [&window, arguments, working_folder] {
        for (const QString& left_out : window.AddStartArguments(arguments, working_folder)) {
            std::fprintf(stderr, "marrowlake: %s\n", left_out.toLocal8Bit().constData());
        }
    });
    return QApplication::exec();
}
