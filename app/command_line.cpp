#include "app/command_line.h"

#include <QCoreApplication>

#include "app/application_title.h"

namespace marrowlake {

std::optional<QString> InformationRequested(const QStringList& arguments) {
    // Help wins over version, whatever their order: the user is asking what the program is.
    if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
        return UsageText();
    }
    if (arguments.contains(QStringLiteral("--version"))) {
        return VersionText() + QLatin1Char('\n');
    }
    return std::nullopt;
}

QString UsageText() {
    // The options, the key and the paths are the program's own: they stay as they are.
    return QCoreApplication::translate(
        "CommandLine",
        "Usage: marrowlake [FILE|FOLDER]...\n"
        "Turns a batch of JPEG photographs into thumbnail JPEGs.\n"
        "\n"
        "The files, and every file in the tree of each folder, start in the list in the order\n"
        "given. A file that is missing, unreadable or not a regular file is named on standard\n"
        "error and left out.\n"
        "\n"
        "  -h, --help     show this help and exit\n"
        "      --version  show the version and exit\n"
        "\n"
        "Settings: $XDG_CONFIG_HOME/Quillmoor/Marrowlake Imaging.conf\n"
        "(~/.config/Quillmoor/Marrowlake Imaging.conf when XDG_CONFIG_HOME is not set).\n"
        "One key there is set by hand:\n"
        "  Converters=N   how many converters a run keeps going at once (a whole number of\n"
        "                 at least 1; default: one per logical processor)\n");
}

QString VersionText() {
    return QLatin1String(kProductName) + QLatin1Char(' ') + QLatin1String(MARROWLAKE_VERSION);
}

}  // namespace marrowlake
