// The "About Marrowlake Imaging" box: the program's version and licence, and the version the
// converter gives of itself.
#pragma once

#include <chrono>

#include <QString>

#include "convert/run.h"

namespace marrowlake {

class Toolkit;

// The box's title in the user's language.
QString AboutTitle();

// The box's text, with the converter's own answer to --version (or why there is none).
QString AboutText(const QString& converter_version);

// Writes the converter out as a run does and asks it for its version; the window's events keep
// running meanwhile. A converter that has not answered within limit is stopped, and the
// answer says so; so does one that could not be written out or started.
QString AskConverterVersion(Toolkit& toolkit, const ConverterLoader& load_converter,
                            std::chrono::milliseconds limit);

}  // namespace marrowlake
