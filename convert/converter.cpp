#include "convert/converter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#endif

namespace marrowlake {

namespace {

// The file name of the written-out converter inside its private folder.
constexpr const char* kConverterName = "thumbnailer";

QString Quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

}  // namespace

QString ConverterCommand(const QString& converter_path) {
    return Quoted(converter_path);
}

namespace {

// The switches of the options for photo libraries, only where they differ from the default.
QStringList LibrarySwitches(const ConverterCall& call) {
    QStringList switches;
    if (!call.metadata.isEmpty()) {
        switches << QStringLiteral("-metadata") << call.metadata;
    }
    if (call.keep_date) {
        switches << QStringLiteral("-keep-date");
    }
    return switches;
}

// The switches before the size.
QStringList Switches(const ConverterCall& call) {
    QStringList switches;
    if (call.sweep) {
        switches << QStringLiteral("-sweep");
    }
    // The converter checks again when it puts the thumbnail in place: what was free must still
    // be free, and what is replaced must still be a thumbnail of the same source.
    switches << (call.never_replace ? QStringLiteral("-n") : QStringLiteral("-replace-own"));
    if (call.threads == 1) {
        switches << QStringLiteral("-threads") << QStringLiteral("1");
    }
    return switches + LibrarySwitches(call);
}

// The size option and its two sides.
QStringList SizeArguments(const ConverterCall& call) {
    return {call.fit ? QStringLiteral("-fit") : QStringLiteral("-thumb"),
            QString::number(call.width), QString::number(call.height)};
}

QString UnescapedName(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('\\') || i + 1 >= text.size()) {
            out += text[i];
            continue;
        }
        const QChar next = text[++i];
        if (next == QLatin1Char('n')) {
            out += QLatin1Char('\n');
        } else if (next == QLatin1Char('t')) {
            out += QLatin1Char('\t');
        } else if (next == QLatin1Char('x') && i + 2 < text.size()) {
            out += QChar(text.mid(i + 1, 2).toUShort(nullptr, 16));
            i += 2;
        } else {
            out += next;
        }
    }
    return out;
}

}  // namespace

QString EscapedName(const QString& name) {
    QString out;
    for (const QChar c : name) {
        if (c == QLatin1Char('\\')) {
            out += QStringLiteral("\\\\");
        } else if (c == QLatin1Char('\n')) {
            out += QStringLiteral("\\n");
        } else if (c == QLatin1Char('\t')) {
            out += QStringLiteral("\\t");
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out;
}

QStringList KeptFiles(const QStringList& error_lines, const QString& output_path) {
    // The output is known, so its escaped text is found exactly, whatever the names hold.
    const QString middle = QStringLiteral(": a file found at ") + EscapedName(output_path) +
                           QStringLiteral(" was kept as ");
    QStringList kept;
    for (const QString& line : error_lines) {
        const qsizetype at = line.indexOf(middle);
        // Whatever name the converter was started as stands before the first ": ".
        if (at > 0) {
            kept << UnescapedName(line.mid(at + middle.size()));
        }
    }
    return kept;
}

QString ConverterCommandLine(const ConverterCall& call) {
    const QStringList switches = Switches(call);
    return ConverterCommand(call.converter_path) +
           (switches.isEmpty() ? QString() : QLatin1Char(' ') + switches.join(QLatin1Char(' '))) +
           QLatin1Char(' ') + SizeArguments(call).join(QLatin1Char(' ')) + QStringLiteral(" -q ") +
           QString::number(call.quality) + QStringLiteral(" -o ") + Quoted(call.output_path) +
           QLatin1Char(' ') + Quoted(call.source_path);
}

QStringList ConverterArguments(const ConverterCall& call) {
    return Switches(call) + SizeArguments(call) +
           QStringList{QStringLiteral("-q"), QString::number(call.quality), QStringLiteral("-o"),
                       call.output_path,     QStringLiteral("--"),          call.source_path};
}

#ifdef Q_OS_UNIX

namespace {

QString Why(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Writes program to path as a new owner-only executable file (never through a name already
// there); 0 or an errno value. Every write and the close are checked, so a full folder says
// "No space left on device".
int WriteProgram(const QByteArray& path, const QByteArray& program) {
    const int fd =
        ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0700);
    if (fd < 0) {
        return errno;
    }
    int error = 0;
    for (qsizetype done = 0; done < program.size() && error == 0;) {
        const ssize_t written = ::write(fd, program.constData() + done,
                                        static_cast<std::size_t>(program.size() - done));
        if (written > 0) {
            done += written;
        } else if (written == 0 || errno != EINTR) {
            error = written == 0 ? ENOSPC : errno;
        }
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    return error;
}

// How long the converter may take to answer "--version" before the folder counts as unusable.
constexpr std::chrono::seconds kProbeLimit{10};

// Starts the written converter once with "--version": only a start proves that the folder lets
// it run (a noexec mount, a security policy, a file system that cannot map programs). The
// reason when it does not, or an empty text.
QString ProbeStart(const QByteArray& path, const QByteArray& base) {
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        ::posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", O_RDWR, 0);
    }
    QByteArray version("--version");
    QByteArray program = path;
    char* const argv[] = {program.data(), version.data(), nullptr};
    pid_t child = -1;
    int error = 0;
    // ETXTBSY: a process forked elsewhere while the file was open for writing still holds it
    // for a moment.
    for (int attempt = 0; attempt < 20; ++attempt) {
        error = ::posix_spawn(&child, path.constData(), &actions, nullptr, argv, environ);
        if (error != ETXTBSY) {
            break;
        }
        ::usleep(10000);
    }
    ::posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
#ifdef ST_NOEXEC
        struct statvfs info {};
        if (error == EACCES && ::statvfs(base.constData(), &info) == 0 &&
            (info.f_flag & ST_NOEXEC) != 0) {
            return QCoreApplication::translate("ConverterInstall", "mounted noexec (%1)")
                .arg(Why(error));
        }
#else
        Q_UNUSED(base);
#endif
        return Why(error);
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + kProbeLimit;
    pid_t ended = 0;
    while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < deadline) {
        ::usleep(1000);
    }
    if (ended == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return QCoreApplication::translate("ConverterInstall", "the converter did not answer");
    }
    if (ended < 0) {
        return Why(errno);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return QCoreApplication::translate("ConverterInstall", "the converter does not run here");
    }
    return {};
}

}  // namespace

ConverterInstall::Result ConverterInstall::WriteOut(const QByteArray& program,
                                                    const QStringList& bases) {
    // Each folder is tried for real (made, written, started): a flag or a free-space figure can
    // say yes where the write or the start then fails. The first folder's reason is reported.
    QString first_error;
    const auto note = [&first_error](const QString& error) {
        if (first_error.isEmpty()) {
            first_error = error;
        }
    };
    for (const QString& base : bases) {
        ConverterFolder::Result made = ConverterFolder::Make(base);
        if (!made.folder) {
            note(QCoreApplication::translate("ConverterInstall",
                                             "Cannot create a temporary folder in %1: %2")
                     .arg(base, made.error));
            continue;
        }
        const QString path = QDir(made.folder->Path()).filePath(QLatin1String(kConverterName));
        const QByteArray encoded = QFile::encodeName(path);
        if (const int error = WriteProgram(encoded, program); error != 0) {
            note(QCoreApplication::translate("ConverterInstall",
                                             "Cannot write the converter to %1: %2")
                     .arg(path, Why(error)));
            continue;
        }
        if (const QString error = ProbeStart(encoded, QFile::encodeName(base)); !error.isEmpty()) {
            note(QCoreApplication::translate("ConverterInstall",
                                             "Cannot start the converter in %1: %2")
                     .arg(base, error));
            continue;
        }
        return {ConverterInstall(std::move(*made.folder), path), {}};
    }
    return {std::nullopt, first_error.isEmpty()
                              ? QCoreApplication::translate("ConverterInstall",
                                                            "No folder for the converter is set")
                              : first_error};
}

#else  // not POSIX: the first folder where the converter can be written

ConverterInstall::Result ConverterInstall::WriteOut(const QByteArray& program,
                                                    const QStringList& bases) {
    QString first_error;
    for (const QString& base : bases) {
        ConverterFolder::Result made = ConverterFolder::Make(base);
        if (!made.folder) {
            first_error = first_error.isEmpty() ? made.error : first_error;
            continue;
        }
        const QString path = QDir(made.folder->Path()).filePath(QLatin1String(kConverterName));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
            file.write(program) == program.size() && file.flush()) {
            file.close();
            return {ConverterInstall(std::move(*made.folder), path), {}};
        }
        first_error = first_error.isEmpty() ? file.errorString() : first_error;
    }
    return {std::nullopt, first_error};
}

#endif

}  // namespace marrowlake
