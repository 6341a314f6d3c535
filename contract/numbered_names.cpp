/*
 * Builds the numbered variant of a file name. It splits off the extension and any kept suffix,
 * appends " (n)" for numbers above 1, and trims the stem from its end, one whole UTF-8 character
 * at a time, until stem plus ending fit in kMaxNameBytes.
 */
#include "contract/numbered_names.h"

namespace contract {

std::string NumberedName(std::string_view name, int number, std::string_view kept_suffix) {
    const std::size_t dot = name.find_last_of('.');
    // The dot > 0 test means a name such as ".profile" has no extension, so number 2 gives
    // ".profile (2)".
    const bool has_extension = dot != std::string_view::npos && dot > 0;
    std::string stem(has_extension ? name.substr(0, dot) : name);
    const std::string_view extension = has_extension ? name.substr(dot) : std::string_view();
    const bool suffix =
        !kept_suffix.empty() && stem.size() > kept_suffix.size() && stem.ends_with(kept_suffix);
    if (suffix) {
        stem.resize(stem.size() - kept_suffix.size());
    }
    const std::string ending = std::string(suffix ? kept_suffix : std::string_view()) +
                               (number <= 1 ? std::string() : " (" + std::to_string(number) + ")") +
                               std::string(extension);
    // Number 1 returns the name unchanged when it already fits; a name that is too long still goes
    // through the trimming.
    if (number <= 1 && name.size() <= kMaxNameBytes) {
        return std::string(name);
    }
    // Example: a 260-byte stem with ".jpg" and number 2 has an 8-byte ending " (2).jpg", so the
    // stem keeps 247 bytes, or fewer if a character straddles the cut.
    while (!stem.empty() && stem.size() + ending.size() > kMaxNameBytes) {
        stem.pop_back();
        while (!stem.empty() && (static_cast<unsigned char>(stem.back()) & 0xC0) == 0x80) {
            stem.pop_back();  // a continuation byte: the rest of its character goes too
        }
        // Once the continuation bytes are gone, the last byte is either ASCII, which stays, or the
        // lead byte of the removed character.
        if (!stem.empty() && (static_cast<unsigned char>(stem.back()) & 0xC0) == 0xC0) {
            stem.pop_back();  // a lead byte whose continuation went
        }
    }
    return stem + ending;
}

}  // namespace contract
