// The program's file arguments ("Open with", or a command line) as paths for the file list.
#pragma once

#include <QString>
#include <QStringList>

namespace marrowlake {

// The arguments that a drop of them would add, in the order given, as a drop hands paths over:
// absolute (relative ones taken from working_folder), cleaned, with native separators. A
// folder stays; a file stays only when it is an existing regular file that can be read. A
// missing path, an unreadable file, a FIFO, a socket or a device is left out, as a file manager
// never offers one in a drop, and the list takes no entry that could never be converted.
QStringList PathsFromArguments(const QStringList& arguments, const QString& working_folder);

}  // namespace marrowlake
