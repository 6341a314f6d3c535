// The XMP packet a thumbnail keeps (-metadata all): said upright, whatever form its orientation
// takes, and never one that carries a preview picture.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace thumbnailer {

// The packet with every orientation property set to 1: an attribute of any namespace prefix
// (`tiff:Orientation = '06'` gives `tiff:Orientation = '1'`) or an element's text
// (`<t:Orientation> 6 </t:Orientation>`). Nothing when it cannot be said upright for sure (an
// orientation element with attributes or inner elements, an attribute without quotes, a
// packet in UTF-16 or UTF-32) or when it may carry a preview picture (XMP's thumbnails or the
// image namespace they are written in).
std::optional<std::string> UprightXmp(std::string_view packet);

}  // namespace thumbnailer
