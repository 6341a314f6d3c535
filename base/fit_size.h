// The fit rule of contract/fit_size.h in the window's namespace, where the run and its checks
// use it.
#pragma once

#include "contract/fit_size.h"

namespace marrowlake {

using contract::FitLongEdge;
using contract::FitWithin;
using contract::PixelSize;

}  // namespace marrowlake
