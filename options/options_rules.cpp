#include "options/options_rules.h"

namespace marrowlake {

QString PercentText(int value) {
    return QString::number(value) + QLatin1Char('%');
}

QString QualityCaption(int quality) {
    return PercentText(quality);
}

QString QualityHelpText(const QString& smart_caption, const QString& fixed_caption) {
    QString smart = smart_caption;
    QString fixed = fixed_caption;
    smart.remove(QLatin1Char(':'));
    fixed.remove(QLatin1Char(':'));
    // An empty line between the two explanations.
    return smart +
           QLatin1String(
               " will automatically detect the image quality of each input JPG file "
               "and use this information to create a similar quality output JPG "
               "file.") +
           QLatin1String("\n\n") + fixed +
           QLatin1String(" will use the same image quality for every output JPG file.");
}

QString FolderBoxText(const QString& chosen_folder, QChar separator) {
    return chosen_folder.endsWith(separator) ? chosen_folder : chosen_folder + separator;
}

}  // namespace marrowlake
