// The converter program that is built into the main program as a resource.
#pragma once

#include <optional>

#include <QByteArray>

namespace marrowlake {

// The converter's bytes, or nothing when this build holds no converter.
std::optional<QByteArray> LoadEmbeddedConverter();

}  // namespace marrowlake
