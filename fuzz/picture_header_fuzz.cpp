// libFuzzer entry for the picture-header reader: the bytes are written to a file (the reader
// takes a path, and refusing what is not a regular file is part of its work), whose size it
// reads from its header. A size is given only when it is valid and not empty, and an
// error always says why.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QFile>
#include <QTemporaryDir>

#include "base/picture_header.h"

namespace {

// One file per process, rewritten for each input.
QString InputPath() {
    static QTemporaryDir folder;
    return folder.filePath(QStringLiteral("input"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = InputPath();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
            static_cast<qint64>(size)) {
        std::abort();  // the fuzzer's own temporary folder failed, not the reader
    }
    file.close();
    const marrowlake::PictureHeader result = marrowlake::ReadPictureHeader(path);
    if (result.size ? !result.size->isValid() || result.size->isEmpty() || !result.error.isEmpty()
                    : result.error.isEmpty()) {
        std::abort();
    }
    return 0;
}
