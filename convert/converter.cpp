#include "convert/converter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

// The switches before the size: only what differs from the converter's defaults.
QStringList Switches(const ConverterCall& call) {
    QStringList switches;
    if (call.never_replace) {
        switches << QStringLiteral("-n");
    }
    if (call.threads == 1) {
        switches << QStringLiteral("-threads") << QStringLiteral("1");
    }
    return switches;
}

}  // namespace

QString ConverterCommandLine(const ConverterCall& call) {
    const QStringList switches = Switches(call);
    return ConverterCommand(call.converter_path) +
           (switches.isEmpty() ? QString() : QLatin1Char(' ') + switches.join(QLatin1Char(' '))) +
           QStringLiteral(" -thumb ") + QString::number(call.width) + QLatin1Char(' ') +
           QString::number(call.height) + QStringLiteral(" -q ") + QString::number(call.quality) +
           QStringLiteral(" -o ") + Quoted(call.output_path) + QLatin1Char(' ') +
           Quoted(call.source_path);
}

QStringList ConverterArguments(const ConverterCall& call) {
    return Switches(call) + QStringList{QStringLiteral("-thumb"),
                                        QString::number(call.width),
                                        QString::number(call.height),
                                        QStringLiteral("-q"),
                                        QString::number(call.quality),
                                        QStringLiteral("-o"),
                                        call.output_path,
                                        QStringLiteral("--"),
                                        call.source_path};
}

QString ConverterTempBase() {
    for (const char* variable : {"TEMP", "XDG_RUNTIME_DIR"}) {
        QString value = qEnvironmentVariable(variable);  // not const: returned by moving
        if (!value.isEmpty()) {
            return value;
        }
    }
    return QDir::tempPath();
}

ConverterInstall::ConverterInstall(std::unique_ptr<QTemporaryDir> folder, QString program_path)
    : folder_(std::move(folder)),
      folder_path_(folder_->path()),
      program_path_(std::move(program_path)) {}

ConverterInstall::~ConverterInstall() {
    Remove();
}

ConverterInstall::ConverterInstall(ConverterInstall&&) noexcept = default;
ConverterInstall& ConverterInstall::operator=(ConverterInstall&&) noexcept = default;

void ConverterInstall::Remove() {
    if (folder_) {
        folder_->remove();
        folder_.reset();
    }
}

ConverterInstall::Result ConverterInstall::WriteOut(const QByteArray& program,
                                                    const QString& base) {
    // QTemporaryDir creates the folder exclusively with owner-only permissions, so nothing can
    // be waiting in it, and no other user can put anything there while the run lasts.
    auto folder =
        std::make_unique<QTemporaryDir>(QDir(base).filePath(QStringLiteral("marrowlake-XXXXXX")));
    if (!folder->isValid()) {
        return {std::nullopt, QStringLiteral("Cannot create a temporary folder in ") + base +
                                  QStringLiteral(": ") + folder->errorString()};
    }
    const QString path = folder->filePath(QLatin1String(kConverterName));
    QFile file(path);
    // NewOnly refuses an existing name (and a link planted there) instead of writing through it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        return {std::nullopt, QStringLiteral("Cannot write the converter to ") + path +
                                  QStringLiteral(": ") + file.errorString()};
    }
    const bool written = file.write(program) == program.size() && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                             QFileDevice::ExeOwner)) {
        return {std::nullopt, QStringLiteral("Cannot write the converter to ") + path +
                                  QStringLiteral(": ") + file.errorString()};
    }
    return {ConverterInstall(std::move(folder), path), {}};
}

}  // namespace marrowlake
