#include "app/window_palette.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSlider>
#include <QWidget>

namespace marrowlake {

namespace {

QColor Mix(const QColor& a, const QColor& b, double share_of_a) {
    const auto mix = [share_of_a](float x, float y) {
        return static_cast<float>(share_of_a * x + (1.0 - share_of_a) * y);
    };
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()),
                            mix(a.blueF(), b.blueF()));
}

// Styles draw the rings of option buttons, the boxes of check marks and the grooves of sliders
// in a shade darker than the background (Fusion: 140 % darker), which vanishes on a dark one;
// disabled marks are darker still. These get a light "background" of their own: the
// elements paint none, so it only lightens those lines, and the disabled ones a grey that stays
// apart from the window.
QPalette MarksPalette(const QPalette& window) {
    QPalette marks = window;
    const QColor text = window.color(QPalette::Active, QPalette::WindowText);
    const QColor background = window.color(QPalette::Active, QPalette::Window);
    const QColor light = Mix(text, background, 0.85);
    const QColor dimmed = Mix(text, background, 0.55);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        marks.setColor(group, QPalette::Window, light);
    }
    marks.setColor(QPalette::Disabled, QPalette::Window, dimmed);
    marks.setColor(QPalette::Disabled, QPalette::WindowText, dimmed);
    marks.setColor(QPalette::Disabled, QPalette::Text, dimmed);
    marks.setColor(QPalette::Disabled, QPalette::Highlight, Mix(text, background, 0.4));
    marks.setColor(QPalette::Disabled, QPalette::Button,
                   window.color(QPalette::Active, QPalette::Button));
    return marks;
}

}  // namespace

bool IsDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::WindowText).lightness() >
           palette.color(QPalette::Window).lightness();
}

void SetWindowBackground(QWidget& window) {
    QPalette background = window.palette();
    // White as designed; a skin turns it to the button face. Light text would be unreadable on
    // white, so a dark desktop keeps its own background.
    if (!IsDarkPalette(background)) {
        background.setColor(QPalette::Window, Qt::white);
    }
    window.setPalette(background);
    window.setAutoFillBackground(true);
}

void KeepMarksVisible(QWidget& window) {
    if (!IsDarkPalette(window.palette())) {
        return;
    }
    const QPalette marks = MarksPalette(window.palette());
    for (QWidget* const element : window.findChildren<QWidget*>()) {
        if (qobject_cast<QRadioButton*>(element) != nullptr ||
            qobject_cast<QCheckBox*>(element) != nullptr ||
            qobject_cast<QSlider*>(element) != nullptr) {
            element->setPalette(marks);
        }
    }
}

}  // namespace marrowlake
