/*
 * Turns a failed save into one exclamation message that names the choice, gives the shared
 * not-writable reason and puts the store's file path in the details; a successful save shows
 * nothing.
 */
#include "base/kept_choice.h"

#include <QCoreApplication>
#include <QSettings>

#include "base/settings.h"
#include "base/shared_texts.h"
#include "base/toolkit.h"

namespace marrowlake {

bool SayWhenNotKept(Toolkit& toolkit, const QString& choice, bool saved) {
    // Passing saved straight through lets a caller wrap the save call itself.
    if (saved) {
        return true;
    }
    Toolkit::Message message;
    message.text = QCoreApplication::translate(
                       "KeptChoice", "The choice \"%1\" could not be kept for the next start: %2")
                       .arg(choice, shared_text::Translated(shared_text::kStoreNotWritable));
    message.icon = Toolkit::Icon::Exclamation;
    // Where the store is, for whoever sets it right.
    message.details = QSettings(kSettingsOrganization, kSettingsApplication).fileName();
    toolkit.ShowMessage(message);
    return false;
}

}  // namespace marrowlake
