// The window is designed in twips; at 96 dpi a pixel is 15 twips. Qt scales device-independent
// pixels with the screen, so the designed sizes hold on every screen.
#pragma once

#include <QRect>

namespace marrowlake {

// Rounded to the nearest pixel: the list column of 7000 twips is 467 pixels.
constexpr int Twips(int twips) {
    return (twips * 2 + 15) / 30;
}

constexpr QRect TwipsRect(int left, int top, int width, int height) {
    return {Twips(left), Twips(top), Twips(width), Twips(height)};
}

}  // namespace marrowlake
