// Test helper: a converter caught between writing its temporary file and renaming it. Creates
// the converter's temporary file in the folder given, writes the start of a JPEG, prints the
// file's path and waits to be killed.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "temporary_file.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        return 4;
    }
    thumbnailer::Outcome outcome;
    thumbnailer::TemporaryFile file = thumbnailer::TemporaryFile::Create(argv[1], outcome);
    constexpr unsigned char kStart[] = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F'};
    if (!outcome.ok() || ::write(file.WriteFd().get(), kStart, sizeof kStart) != sizeof kStart) {
        return 3;
    }
    std::printf("%s\n", file.Path().c_str());
    std::fflush(stdout);
    for (;;) {
        ::pause();
    }
}
