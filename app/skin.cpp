/*
 * Applies an optional Qt style sheet found at a fixed path under the program folder. ApplySkin
 * paints the window and some of its children in the button colour, then reads the file as UTF-8
 * and sets it on the window. Every widget is polished while ParseWarningCatcher listens for Qt's
 * parse warning. A sheet that does not parse is replaced by the window's former sheet and thrown
 * as StepFailure, as are unreadable and non-UTF-8 files.
 */
#include "app/skin.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStringDecoder>
#include <QWidget>

#include "base/step_trap.h"

namespace marrowlake {

namespace {

// Copies the Button colour into the Window role and turns on background fill. The widget then
// paints its own area in the button face instead of showing its parent through.
void PaintButtonFace(QWidget& widget) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// Qt reports a style sheet it cannot parse only as a warning while polishing; this catches
// that warning for the length of one application of a sheet.
class ParseWarningCatcher {
  public:
    // The flag and the former handler are static because a Qt message handler is a plain function
    // with no object. Construction clears a flag left over from an earlier sheet.
    ParseWarningCatcher() {
        caught_ = false;
        previous_ = qInstallMessageHandler(&Catch);
    }
    ~ParseWarningCatcher() { qInstallMessageHandler(previous_); }
    ParseWarningCatcher(const ParseWarningCatcher&) = delete;
    ParseWarningCatcher& operator=(const ParseWarningCatcher&) = delete;
    bool caught() const { return caught_; }

  private:
    // Every message that is not a parse failure goes on to the handler installed before, so other
    // warnings are not swallowed.
    static void Catch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.contains(QLatin1String("Could not parse"))) {
            caught_ = true;
        } else if (previous_) {
            previous_(type, context, text);
        }
    }
    static inline bool caught_ = false;
    static inline QtMessageHandler previous_ = nullptr;
};

}  // namespace

QString SkinFilePath(const QString& program_folder) {
    return QDir(program_folder).filePath(QStringLiteral("x/o.cjs"));
}

void ApplySkin(QWidget& window, const QString& program_folder) {
    const QString skin_file = SkinFilePath(program_folder);
    const QFileInfo skin_info(skin_file);
    // Only an ordinary file counts: a folder of that name, or a hidden file, is no skin.
    if (!skin_info.exists() || !skin_info.isFile() || skin_info.isHidden()) {
        return;
    }

    PaintButtonFace(window);
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (qobject_cast<QRadioButton*>(child) || qobject_cast<QCheckBox*>(child) ||
            qobject_cast<QGroupBox*>(child) || qobject_cast<QLabel*>(child)) {
            PaintButtonFace(*child);
        }
    }

    QFile file(skin_file);
    if (!file.open(QIODevice::ReadOnly)) {
        throw StepFailure(QCoreApplication::translate("Skin", "The skin file %1 cannot be read: %2")
                              .arg(QDir::toNativeSeparators(skin_file), file.errorString()));
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString style_sheet = decoder.decode(file.readAll());
    if (decoder.hasError()) {
        throw StepFailure(QCoreApplication::translate("Skin", "The skin file %1 is not UTF-8 text.")
                              .arg(QDir::toNativeSeparators(skin_file)));
    }

    const QString window_sheet = window.styleSheet();
    const ParseWarningCatcher catcher;
    window.setStyleSheet(style_sheet);
    // Polishing now applies the sheet at once rather than at the next show, so any parse warning
    // arrives while the catcher is installed.
    window.ensurePolished();
    for (QWidget* child : window.findChildren<QWidget*>()) {
        child->ensurePolished();
    }
    if (catcher.caught()) {
        window.setStyleSheet(window_sheet);
        throw StepFailure(QCoreApplication::translate(
                              "Skin", "The skin file %1 is not a style sheet that can be read.")
                              .arg(QDir::toNativeSeparators(skin_file)));
    }
}

}  // namespace marrowlake
