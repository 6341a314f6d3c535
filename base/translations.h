// The program's texts in the user's language, and Qt's own for its dialogs and buttons.
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace marrowlake {

// The folder beside the program that holds its compiled translations (marrowlake_<lang>.qm).
QString TranslationsFolder(const QString& program_folder);

// Installs, for as long as it lives, the translations for `locale`'s languages in their order
// of preference (Qt reads LANGUAGE, LC_ALL, LC_MESSAGES and LANG for the system locale). English
// is the source language; its own file carries only the plural forms, so counts read well when
// no other language is found. Needs the application object.
class Translations {
  public:
    explicit Translations(const QString& program_folder, const QLocale& locale = QLocale());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language whose translation was found ("de", "fr", ...), or empty for English.
    QString Language() const { return language_; }

  private:
    QTranslator english_plurals_;
    QTranslator program_;
    QTranslator qt_;
    QString language_;
};

}  // namespace marrowlake
