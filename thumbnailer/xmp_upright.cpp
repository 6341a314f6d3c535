#include "xmp_upright.h"

#include <optional>

namespace thumbnailer {
namespace {

constexpr std::string_view kName = "Orientation";

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::size_t SkipSpace(std::string_view text, std::size_t at) {
    while (at < text.size() && IsSpace(text[at])) {
        ++at;
    }
    return at;
}

// Where a value to replace begins and ends.
struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// Whether the name ending at `at` opens an element (`<prefix:Orientation`); nothing when that
// cannot be told from a short look back.
std::optional<bool> OpensElement(std::string_view xmp, std::size_t at) {
    // Prefixes are short; a long run is no name (and scanning it for every match would cost
    // the square of the packet).
    constexpr std::size_t kLongestName = 64;
    const std::size_t floor = at > kLongestName ? at - kLongestName : 0;
    std::size_t start = at;
    while (start > floor && !IsSpace(xmp[start - 1]) && xmp[start - 1] != '<' &&
           xmp[start - 1] != '>') {
        --start;
    }
    if (start == 0 || IsSpace(xmp[start - 1]) || xmp[start - 1] == '>') {
        return false;
    }
    if (xmp[start - 1] != '<') {
        return std::nullopt;
    }
    return xmp[start] != '/';  // not a closing tag
}

enum class Found { kNothing, kValue, kUnsure };

// The orientation property whose local name stands at `at`: its value, nothing (a longer name,
// a closing tag, a word of text), or unsure (a form we do not rewrite).
Found ValueAt(std::string_view xmp, std::size_t at, Span& value) {
    const char before = at > 0 ? xmp[at - 1] : ' ';
    if (before != ':' && before != '<' && !IsSpace(before)) {
        return Found::kNothing;  // the end of a longer name
    }
    const std::size_t end = at + kName.size();
    const std::size_t next = SkipSpace(xmp, end);
    if (next >= xmp.size() ||
        (next == end && xmp[next] != '=' && xmp[next] != '>' && xmp[next] != '/')) {
        return Found::kNothing;
    }
    if (xmp[next] == '=') {
        // An attribute (or what a lax reader could take for one): its quoted value.
        const std::size_t quote = SkipSpace(xmp, next + 1);
        if (quote >= xmp.size() || (xmp[quote] != '"' && xmp[quote] != '\'')) {
            return Found::kUnsure;
        }
        const std::size_t closing = xmp.find(xmp[quote], quote + 1);
        if (closing == std::string_view::npos) {
            return Found::kUnsure;
        }
        value = {quote + 1, closing};
        return Found::kValue;
    }
    const std::optional<bool> element = OpensElement(xmp, at);
    if (!element) {
        return Found::kUnsure;
    }
    if (!*element || xmp[next] == '/') {
        return Found::kNothing;  // a closing tag, a word of text, an empty element
    }
    if (xmp[next] != '>') {
        return Found::kUnsure;  // a start tag with attributes (rdf:parseType, rdf:resource)
    }
    const std::size_t text_end = xmp.find('<', next + 1);
    if (text_end == std::string_view::npos) {
        return Found::kUnsure;
    }
    if (SkipSpace(xmp, next + 1) == text_end && xmp.substr(text_end, 2) != "</") {
        return Found::kUnsure;  // a structure inside (rdf:value, a description)
    }
    value = {next + 1, text_end};
    return Found::kValue;
}

}  // namespace

std::optional<std::string> UprightXmp(std::string_view packet) {
    // UTF-16 and UTF-32 put NULs between the letters of every name.
    if (packet.find('\0') != std::string_view::npos ||
        packet.find("Thumbnails") != std::string_view::npos ||
        packet.find("http://ns.adobe.com/xap/1.0/g/img/") != std::string_view::npos) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(packet.size());
    std::size_t copied = 0;
    for (std::size_t at = packet.find(kName); at != std::string_view::npos;
         at = packet.find(kName, at + kName.size())) {
        Span value;
        switch (ValueAt(packet, at, value)) {
            case Found::kNothing:
                break;
            case Found::kUnsure:
                return std::nullopt;
            case Found::kValue:
                out.append(packet.substr(copied, value.begin - copied));
                out += '1';
                copied = value.end;
                at = value.end > kName.size() ? value.end - kName.size() : 0;
                break;
        }
    }
    out.append(packet.substr(copied));
    return out;
}

}  // namespace thumbnailer
