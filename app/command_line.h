// The program's own command-line options: the few that print something and end at once,
// before any window exists. Every other argument is a file or folder for the list.
#pragma once

#include <optional>

#include <QString>
#include <QStringList>

namespace marrowlake {

// What `--help`/`-h` (the usage) or `--version` (the product's name and version) print to
// standard output, ending with a line break; nothing when neither is among arguments (the
// program's name left out), and the program opens its window.
std::optional<QString> InformationRequested(const QStringList& arguments);

// The usage `--help` prints.
QString UsageText();
// "Marrowlake Imaging 1.0.0".
QString VersionText();

}  // namespace marrowlake
