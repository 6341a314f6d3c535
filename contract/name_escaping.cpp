/*
 * Turns a name into text that fits on one line, and back again. Escaped writes backslash, line
 * break, tab and the other control bytes as escapes, and Unescaped reverses each of them, so a
 * name survives a line of standard error unchanged.
 */
#include "contract/name_escaping.h"

#include <cstdio>

namespace contract {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // The byte is compared unsigned so that bytes of 0x80 and up, such as UTF-8, pass through
        // unchanged instead of counting as control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            char hex[5];
            // The buffer holds five bytes: backslash, x, two digits and the terminator. For
            // example, byte 0x01 gives \x01.
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

std::string Unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as itself.
        if (text[i] != '\\' || i + 1 >= text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        if (next == 'n') {
            out += '\n';
        } else if (next == 't') {
            out += '\t';
        } else if (next == 'x' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
                   HexDigit(text[i + 2]) >= 0) {
            // Two hex digits make one byte; for example, \x1f gives 31. An \x without two hex
            // digits falls through to the last branch and yields a plain x.
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            // Any other escaped character, including a second backslash, stands for itself.
            out += next;
        }
    }
    return out;
}

}  // namespace contract
