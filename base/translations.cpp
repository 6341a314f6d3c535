#include "base/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

namespace marrowlake {

namespace {

constexpr const char* kProgramFilePrefix = "marrowlake";

}  // namespace

QString TranslationsFolder(const QString& program_folder) {
    return QDir(program_folder).filePath(QStringLiteral("translations"));
}

Translations::Translations(const QString& program_folder, const QLocale& locale) {
    const QString folder = TranslationsFolder(program_folder);
    const QString prefix = QLatin1String(kProgramFilePrefix);
    if (english_plurals_.load(prefix + QStringLiteral("_en"), folder)) {
        QCoreApplication::installTranslator(&english_plurals_);
    }
    // The first of the user's languages we have a file for; English ends the search, so a
    // user who prefers English to German gets English.
    if (program_.load(locale, prefix, QStringLiteral("_"), folder)) {
        language_ = QFileInfo(program_.filePath()).completeBaseName().section(QLatin1Char('_'), 1);
        if (language_.startsWith(QLatin1String("en"))) {
            language_.clear();
        } else {
            QCoreApplication::installTranslator(&program_);
        }
    }
    if (!language_.isEmpty() && qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt_);
    }
}

Translations::~Translations() {
    // Removing a translator that was never installed is harmless.
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&program_);
    QCoreApplication::removeTranslator(&english_plurals_);
}

}  // namespace marrowlake
