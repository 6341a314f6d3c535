// libFuzzer entry for the EXIF rewriter: any APP1 payload gives nothing or one APP1 payload
// starting "Exif\0\0" with a sound block, in every mode: in no-location no GPS tag, IFD or
// pointer, no XMP or IPTC tag, no maker notes; in every mode no preview (IFD1, image-data
// offsets, maker notes holding a picture) and no orientation other than 1.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/metadata_checks.h"
#include "thumbnailer/exif_rewrite.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const auto keep : {thumbnailer::ExifKeep::kNoLocation, thumbnailer::ExifKeep::kAll}) {
        const auto rewritten = thumbnailer::RewriteExif({data, size}, keep, 320, 240);
        if (!rewritten.empty() &&
            !metadata_checks::ExifClean(rewritten, keep == thumbnailer::ExifKeep::kNoLocation)) {
            std::abort();
        }
    }
    return 0;
}
