#include "app/qt_toolkit.h"

#include <memory>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "app/message_box.h"

namespace marrowlake {

namespace {

// A .cur file keeps its hot spot where an .ico keeps planes and bit count; Qt's reader
// drops it, so it is read here (0, 0 when the file is not a cursor).
QPoint CursorHotSpot(const QString& file) {
    QFile cursor_file(file);
    if (!cursor_file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray header = cursor_file.read(14);
    const auto word = [&](int at) {
        return static_cast<int>(static_cast<quint8>(header[at]) |
                                (static_cast<quint8>(header[at + 1]) << 8));
    };
    if (header.size() < 14 || word(0) != 0 || word(2) != 2) {
        return {};
    }
    return {word(10), word(12)};
}

}  // namespace

void QtToolkit::DoPumpEvents() {
    QCoreApplication::processEvents();
}

Toolkit::Answer QtToolkit::ShowMessage(const Message& message) {
    if (EndRequested()) {
        return message.buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
    QMessageBox box(window_);
    FillMessageBox(box, message, message.title.isEmpty() ? ApplicationTitle() : message.title);
    const int pressed = box.exec();
    return AnswerOf(box, message.buttons, pressed);
}

QString QtToolkit::Prompt(const QString& prompt, const QString& title, const QString& preset) {
    bool accepted = false;
    const QString answer =
        QInputDialog::getText(window_, title.isEmpty() ? ApplicationTitle() : title, prompt,
                              QLineEdit::Normal, preset, &accepted);
    return accepted ? answer : QString();
}

void QtToolkit::SetPointer(Pointer pointer) {
    pointer_ = pointer;
    if (pointer == Pointer::Hourglass) {
        if (!override_cursor_set_) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            override_cursor_set_ = true;
        }
        return;
    }
    if (override_cursor_set_) {
        QApplication::restoreOverrideCursor();
        override_cursor_set_ = false;
    }
    if (window_) {
        window_->setCursor(pointer == Pointer::Custom ? custom_cursor_ : QCursor(Qt::ArrowCursor));
    }
}

bool QtToolkit::LoadCustomPointer(const QString& file) {
    // Only a regular file is read: a FIFO of that name would block the window for ever.
    if (!QFileInfo(file).isFile()) {
        return false;
    }
    const QPixmap picture(file);
    if (picture.isNull()) {
        return false;
    }
    const QPoint hot_spot = CursorHotSpot(file);
    custom_cursor_ = QCursor(picture, hot_spot.x(), hot_spot.y());
    return true;
}

void PrepareOpenFilesDialog(QFileDialog& dialog, const QString& title, const QString& filter) {
    dialog.setWindowTitle(title);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The desktop's own dialogs match a filter's patterns case-sensitively on Linux (GTK's
    // does), which would hide "IMG_0001.JPEG" under "*.jpeg"; Qt's own dialog matches them
    // in any case once its file list is told to.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    dialog.setNameFilters(filter.split(QStringLiteral(";;")));
}

QStringList QtToolkit::ChooseFilesToOpen(const QString& title, const QString& filter) {
    QFileDialog dialog(window_);
    PrepareOpenFilesDialog(dialog, title, filter);
    QStringList files = dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
    for (QString& file : files) {
        file = QDir::toNativeSeparators(file);
    }
    return files;
}

QString QtToolkit::ChooseFolder(const QString& prompt, const QString& start_folder) {
    const QString start = QDir(start_folder).exists() ? start_folder : QString();
    const QString chosen =
        QFileDialog::getExistingDirectory(window_, prompt, start, QFileDialog::ShowDirsOnly);
    return QDir::toNativeSeparators(chosen);
}

Toolkit::FolderShown QtToolkit::OpenFolderInFileManager(const QString& folder) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The desktop's own opener, looked up on PATH at each click: Qt's services remember the
    // opener they found first and only warn on standard error when there is none. It ends
    // with a failure where it finds no way to open a folder, and would otherwise leave the
    // click without any answer.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        return FolderShown::NoOpener;
    }
    auto process = std::make_unique<QProcess>();
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(opener, {folder});
    const QDeadlineTimer wait(kOpenerWait);
    while (process->state() != QProcess::NotRunning && !wait.hasExpired()) {
        process->waitForFinished(50);
        PumpEvents();
    }
    if (process->state() != QProcess::NotRunning) {
        // Left to the application, so that it is not killed now; it goes when it ends.
        QProcess* const running = process.release();
        running->setParent(QCoreApplication::instance());
        QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
        return FolderShown::Shown;
    }
    const bool failed = process->error() == QProcess::FailedToStart ||
                        process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0;
    return failed ? FolderShown::OpenerFailed : FolderShown::Shown;
#else
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder)) ? FolderShown::Shown
                                                                  : FolderShown::OpenerFailed;
#endif
}

QString QtToolkit::ProgramFolder() const {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

// The desktop the system names (its user directories, which may be localised; ~/Desktop when
// they name none). A system without that folder gets the pictures folder, else the home
// folder, so that the first Start finds its folder.
QString QtToolkit::DesktopFolder() const {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    for (const QString& folder :
         {desktop, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
          QStandardPaths::writableLocation(QStandardPaths::HomeLocation)}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
            return QDir::toNativeSeparators(folder);
        }
    }
    return QDir::toNativeSeparators(desktop);
}

}  // namespace marrowlake
