/*
 * One walk serves all four entry points: each nonzero byte gets the cycling key's next byte added
 * or taken away, wrapped by 255 so results stay within 1 to 255. Only the text forms pass a
 * toolkit, so events run once per byte, and they carry the scrambled bytes as Latin-1 characters,
 * one per byte.
 */
#include "filelist/scramble.h"

#include "base/toolkit.h"

namespace marrowlake {

namespace {

enum class Direction { Scramble, Unscramble };

QByteArray Walk(QByteArrayView text, QByteArrayView key, Direction direction, Toolkit* toolkit) {
    QByteArray result(text.size(), Qt::Uninitialized);
    qsizetype key_position = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (toolkit != nullptr) {
            toolkit->PumpEvents();
        }
        const int c = static_cast<unsigned char>(text[i]);
        // An empty key gives k = 0 and never advances, so the bytes come back unchanged.
        const int k = key.isEmpty() ? 0 : static_cast<unsigned char>(key[key_position]);
        if (!key.isEmpty()) {
            key_position = (key_position + 1) % key.size();
        }
        int v = c;
        if (c != 0) {
            if (direction == Direction::Scramble) {
                v = c + k;
                // Wrapping by 255 rather than 256 keeps nonzero bytes off 0: c = 200, k = 100
                // gives 300, then 45; unscrambling gives 45 − 100 = −55, then 200.
                if (v > 255) {
                    v -= 255;
                }
            } else {
                v = c - k;
                if (v < 1) {
                    v += 255;
                }
            }
        }
        result[i] = static_cast<char>(v);
    }
    return result;
}

}  // namespace

QByteArray ScrambleBytes(QByteArrayView plain, QByteArrayView key) {
    return Walk(plain, key, Direction::Scramble, nullptr);
}

QByteArray UnscrambleBytes(QByteArrayView scrambled, QByteArrayView key) {
    return Walk(scrambled, key, Direction::Unscramble, nullptr);
}

QString ScrambleText(Toolkit& toolkit, const QString& text, const QString& key) {
    return QString::fromLatin1(Walk(text.toUtf8(), key.toUtf8(), Direction::Scramble, &toolkit));
}

QString UnscrambleText(Toolkit& toolkit, const QString& scrambled, const QString& key) {
    return QString::fromUtf8(
        Walk(scrambled.toLatin1(), key.toUtf8(), Direction::Unscramble, &toolkit));
}

}  // namespace marrowlake
