// libFuzzer entry for the EXIF rewriter: any APP1 payload gives nothing or one APP1 payload
// starting "Exif\0\0", in every mode.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "thumbnailer/exif_rewrite.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const auto keep : {thumbnailer::ExifKeep::kNoLocation, thumbnailer::ExifKeep::kAll}) {
        const auto rewritten = thumbnailer::RewriteExif({data, size}, keep, 320, 240);
        if (rewritten.size() > 65533 ||
            (!rewritten.empty() && std::memcmp(rewritten.data(), "Exif\0\0", 6) != 0)) {
            std::abort();
        }
    }
    return 0;
}
