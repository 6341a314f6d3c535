#include "convert/converter.h"

#include <algorithm>
#include <string>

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

#include "contract/error_lines.h"
#include "contract/name_escaping.h"

namespace marrowlake {

namespace {

// The file name of the written-out converter inside its private folder.
constexpr const char* kConverterName = "thumbnailer";

QString Quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

std::string Local(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

QString FromLocal(const std::string& text) {
    return QFile::decodeName(QByteArray::fromStdString(text));
}

}  // namespace

QString ConverterCommand(const QString& converter_path) {
    return Quoted(converter_path);
}

contract::Request ConverterRequest(const ConverterCall& call) {
    contract::Request request;
    request.width = static_cast<std::uint32_t>(std::max(call.width, 0));
    request.height = static_cast<std::uint32_t>(std::max(call.height, 0));
    request.quality = call.quality;
    request.output = Local(call.output_path);
    request.input = Local(call.source_path);
    // The converter checks again when it puts the thumbnail in place: what was free must still
    // be free, and what is replaced must still be a thumbnail of the same source.
    request.never_replace = call.never_replace;
    request.replace_own = !call.never_replace;
    request.threads = call.threads;
    request.sweep = call.sweep;
    request.fit = call.fit;
    request.metadata = contract::ParseMetadataMode(call.metadata.toStdString())
                           .value_or(contract::MetadataMode::kProfile);
    request.keep_date = call.keep_date;
    if (!call.within.isEmpty()) {
        request.within = Local(call.within);
    }
    return request;
}

QString EscapedName(const QString& name) {
    return FromLocal(contract::Escaped(Local(name)));
}

QStringList KeptFiles(const QStringList& error_lines, const QString& output_path) {
    const std::string output = Local(output_path);
    QStringList kept;
    for (const QString& line : error_lines) {
        if (const std::optional<std::string> name = contract::KeptName(Local(line), output)) {
            kept << FromLocal(*name);
        }
    }
    return kept;
}

QString ConverterCommandLine(const ConverterCall& call) {
    return FromLocal(
        contract::ShownCommandLine(Local(call.converter_path), ConverterRequest(call)));
}

QStringList ConverterArguments(const ConverterCall& call) {
    QStringList arguments;
    for (const std::string& argument : contract::ToArguments(ConverterRequest(call))) {
        arguments << FromLocal(argument);
    }
    return arguments;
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
