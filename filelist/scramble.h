// The light scrambling of the recorded sample list, so the stored value is not plain text.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace marrowlake {

class Toolkit;

// Adds the key's codes to the text's codes, cycling through the key, within 1 to 255
// (v = c + k, less 255 above 255). UnscrambleBytes undoes it exactly for every code 1 to 255;
// code 0 is left as it is by both.
QByteArray ScrambleBytes(QByteArrayView plain, QByteArrayView key);
QByteArray UnscrambleBytes(QByteArrayView scrambled, QByteArrayView key);

// The same over Unicode text: the text's and the key's UTF-8 bytes are scrambled, and the
// result is written as characters of codes 1 to 255, so any name survives the round trip.
// Lets pending events run once per byte.
QString ScrambleText(Toolkit& toolkit, const QString& text, const QString& key);
QString UnscrambleText(Toolkit& toolkit, const QString& scrambled, const QString& key);

}  // namespace marrowlake
