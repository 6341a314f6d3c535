// libFuzzer entry for the sample list's scrambling: the recorded list comes back from the
// settings store, which anyone can edit, so any text must unscramble and split without fault,
// and scrambling must round-trip exactly for any key.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include "base/toolkit.h"
#include "filelist/samples.h"
#include "filelist/scramble.h"

namespace {

// Answers nothing: scrambling only lets events run.
class QuietToolkit final : public marrowlake::Toolkit {
  public:
    Answer ShowMessage(const Message& /*message*/) override { return Answer::Ok; }
    QString Prompt(const QString& /*prompt*/, const QString& /*title*/,
                   const QString& /*preset*/) override {
        return {};
    }
    void SetPointer(Pointer /*pointer*/) override {}
    Pointer CurrentPointer() const override { return Pointer::Default; }
    bool LoadCustomPointer(const QString& /*file*/) override { return false; }
    QStringList ChooseFilesToOpen(const QString& /*title*/, const QString& /*filter*/) override {
        return {};
    }
    QString ChooseFolder(const QString& /*prompt*/, const QString& /*start_folder*/) override {
        return {};
    }
    FolderShown OpenFolderInFileManager(const QString& /*folder*/) override {
        return FolderShown::NoOpener;
    }
    QString ProgramFolder() const override { return {}; }
    QString DesktopFolder() const override { return {}; }

  protected:
    void DoPumpEvents() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace marrowlake;
    QuietToolkit toolkit;
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));

    // The whole input as the recorded value, read the way the program reads it.
    const QString recorded = QString::fromUtf8(bytes);
    const QString plain = UnscrambleText(toolkit, recorded, QLatin1String(kSampleListKey));
    const QStringList paths = SplitSampleList(plain);
    if (paths.isEmpty() || SplitSampleList(JoinSampleList(paths)) != paths) {
        std::abort();
    }

    // The first byte splits the input into a key and a text: both scramblings undo exactly.
    if (size > 0) {
        const qsizetype key_size = std::min<qsizetype>(data[0], bytes.size() - 1);
        const QByteArrayView key = bytes.sliced(1, key_size);
        const QByteArrayView text = bytes.sliced(1 + key_size);
        if (UnscrambleBytes(ScrambleBytes(text, key), key) != text) {
            std::abort();
        }
        const QString key_text = QString::fromUtf8(key);
        const QString plain_text = QString::fromUtf8(text);
        if (UnscrambleText(toolkit, ScrambleText(toolkit, plain_text, key_text), key_text) !=
            plain_text) {
            std::abort();
        }
    }
    return 0;
}
