// The program's file arguments ("Open with", or a command line) as paths for the file list.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace marrowlake {

struct ArgumentPaths {
    QStringList paths;     // what a drop of the arguments would add
    QStringList left_out;  // "ARGUMENT: reason" for each argument left out, in order
};

// The arguments that a drop of them would add, in the order given, as a drop hands paths over:
// absolute (relative ones taken from working_folder), cleaned, with native separators. A
// folder stays; a file stays only when it is an existing regular file that can be read. A
// missing path ("No such file or directory"), an unreadable file ("Permission denied"), a FIFO,
// a socket or a device ("Not a regular file") is left out and named, as a file manager never
// offers one in a drop and the list takes no entry that could never be converted. Empty
// arguments are passed over.
ArgumentPaths PathsFromArguments(const QStringList& arguments, const QString& working_folder);
// The same for the program's arguments as the system hands them over: an argument that is
// not valid UTF-8 is left out as "NAME: the name is not valid UTF-8", NAME showing each
// invalid byte as U+FFFD.
ArgumentPaths PathsFromArguments(const QList<QByteArray>& arguments, const QString& working_folder);

}  // namespace marrowlake
