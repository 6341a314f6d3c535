/*
 * Builds the single-line messages written to standard error, escaping names so that none can break
 * a line.
 */
#include "error_lines.h"

#include <cstdio>

namespace thumbnailer {

std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // The unsigned value keeps bytes of 0x80 and above, which a signed char makes negative,
        // out of the control branch, so they pass through unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            char hex[5];
            // Five bytes fit the backslash, the x, two hex digits and the terminator, e.g. byte
            // 0x1b gives \x1b.
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

std::string KeptLine(std::string_view program, std::string_view input, std::string_view output,
                     std::string_view kept) {
    return std::string(program) + ": " + Escaped(input) + ": a file found at " + Escaped(output) +
           " was kept as " + Escaped(kept) + "\n";
}

}  // namespace thumbnailer
