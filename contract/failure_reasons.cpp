/*
 * Keeps one table of failure-reason templates and uses it both ways. ReasonWords fills a
 * template's placeholders with given values to make the text the converter reports. Recognise
 * matches a reported text against each template to get back the reason and its values. In a
 * template "{n}" stands for a non-empty run of digits and "{}" for any non-empty text. Pieces
 * splits a template into literal words, each followed by at most one value, and Match walks those
 * pieces over the text.
 */
#include "contract/failure_reasons.h"

#include <array>

namespace contract {
namespace {

// Recognise tries the entries in this order and takes the first that matches.
constexpr std::array<ReasonEntry, 17> kReasons = {{
    {Reason::kNotAPicture, "not a picture we read"},
    {Reason::kEmptyFile, "empty file"},
    {Reason::kNotRegularFile, "not a regular file"},
    {Reason::kAnimatedWebp, "animated WebP is not supported"},
    {Reason::kNoPixels, "the picture has no pixels"},
    {Reason::kCannotOpen, "cannot open: {}"},
    {Reason::kReadError, "read error"},
    {Reason::kWhile, "while {}: {}"},
    {Reason::kCorruptWebp, "truncated or corrupt WebP"},
    {Reason::kPixelsOverLimit, "{n} x {n} pixels is more than the limit of {n} megapixels"},
    {Reason::kThumbnailOverLimit,
     "the thumbnail's {n} x {n} pixels is more than the limit of {n} megapixels"},
    {Reason::kScansOverLimit, "more progressive scans than the limit of {n}"},
    {Reason::kHeaderOverLimit, "more than {n} MB of segments before the first scan"},
    {Reason::kDeclaredSize, "the file declares {n} bytes, more than the picture can need"},
    {Reason::kOutOfMemory, "out of memory"},
    {Reason::kNotAFolderBelow, "{} is a symbolic link or not a folder; nothing is written in it"},
    {Reason::kNameTooLong, "the name {} is too long for the file system"},
}};

struct Piece {
    std::string_view literal;  // the words up to the next value, or to the end
    bool number = false;       // the value after the literal is a whole number
    bool value = false;        // a value follows the literal
};

// The template cut into its words and values.
std::vector<Piece> Pieces(std::string_view text) {
    std::vector<Piece> pieces;
    while (true) {
        const std::size_t at = text.find('{');
        if (at == std::string_view::npos) {
            // The last piece holds the words after the last value, possibly empty, and never has a
            // value.
            pieces.push_back({text});
            return pieces;
        }
        // Any '{' that does not open "{n}" is taken as a two-character "{}". substr stops at the
        // end of the text, so a '{' near the end compares short and is not a number.
        const bool number = text.substr(at, 3) == "{n}";
        pieces.push_back({text.substr(0, at), number, true});
        text.remove_prefix(at + (number ? 3 : 2));
    }
}

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<std::vector<std::string>> Match(std::string_view text, std::string_view pattern) {
    const std::vector<Piece> pieces = Pieces(pattern);
    std::vector<std::string> values;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        if (!text.starts_with(piece.literal)) {
            return std::nullopt;
        }
        text.remove_prefix(piece.literal.size());
        if (!piece.value) {
            break;
        }
        // A value runs to the next words (the words that end the text, when they are last).
        const std::string_view next = pieces[i + 1].literal;
        // A value followed by more values ends at the first occurrence of the next words; the last
        // value runs to the closing words at the text's end. With "while {}: {}", the text "while
        // reading: a: b" gives "reading" and "a: b", so only the last value may hold ": ".
        const bool last = !pieces[i + 1].value;
        std::size_t end = 0;
        if (last) {
            if (text.size() < next.size() || !text.ends_with(next)) {
                return std::nullopt;
            }
            end = text.size() - next.size();
        } else {
            // Two values with no words between them cannot be told apart, so such a template never
            // matches.
            end = next.empty() ? std::string_view::npos : text.find(next);
        }
        // An empty value fails the match, as does a "{n}" value holding anything but digits.
        if (end == std::string_view::npos || end == 0) {
            return std::nullopt;
        }
        const std::string_view value = text.substr(0, end);
        if (piece.number && !AllDigits(value)) {
            return std::nullopt;
        }
        values.emplace_back(value);
        text.remove_prefix(end);
    }
    // Words left over mean the text is longer than the template.
    return text.empty() ? std::optional(std::move(values)) : std::nullopt;
}

}  // namespace

std::span<const ReasonEntry> Reasons() {
    return kReasons;
}

// Values fill placeholders in order. A placeholder with no value left stays empty, extra values
// are dropped, and an id absent from the table yields empty text. For example, kPixelsOverLimit
// with {"4000", "3000", "100"} gives "4000 x 3000 pixels is more than the limit of 100
// megapixels", which Recognise turns back into the same id and values.
std::string ReasonWords(Reason id, std::initializer_list<std::string_view> values) {
    std::string text;
    for (const ReasonEntry& reason : kReasons) {
        if (reason.id != id) {
            continue;
        }
        const auto* value = values.begin();
        for (const Piece& piece : Pieces(reason.text)) {
            text += piece.literal;
            if (piece.value && value != values.end()) {
                text += *value++;
            }
        }
    }
    return text;
}

std::optional<RecognisedReason> Recognise(std::string_view text) {
    for (const ReasonEntry& reason : kReasons) {
        // kThumbnailOverLimit's text fails kPixelsOverLimit, because "the thumbnail's 4000" before
        // " x " is not all digits.
        if (std::optional<std::vector<std::string>> values = Match(text, reason.text)) {
            return RecognisedReason{reason.id, std::move(*values)};
        }
    }
    return std::nullopt;
}

}  // namespace contract
