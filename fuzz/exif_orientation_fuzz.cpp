// libFuzzer entry for the EXIF orientation reader: any APP1 payload gives 0 or 1..8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "thumbnailer/exif_orientation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int orientation = thumbnailer::ReadExifOrientation({data, size});
    if (orientation < 0 || orientation > 8) {
        std::abort();
    }
    return 0;
}
