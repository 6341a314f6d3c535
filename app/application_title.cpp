/*
 * Shortens a product name from its end, one word at a time, to give the application title.
 */
#include "app/application_title.h"

namespace marrowlake {

QString ApplicationTitleFor(const QString& product_name) {
    constexpr qsizetype kLongestTitle = 40;
    QString title = product_name;
    // A do-while, so at least one word is cut even from a name already under 40 characters.
    do {
        const qsizetype last_space = title.lastIndexOf(QLatin1Char(' '));
        if (last_space < 0) {
            break;
        }
        title.truncate(last_space);
    } while (title.size() > kLongestTitle);
    return title;
}

}  // namespace marrowlake
