// The converter's reasons for the failures the window tells apart. The converter prints a
// reason from this table and the window recognises it by parsing the printed text against the
// same table, so a reworded reason changes both sides at once.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace contract {

enum class Reason {
    // the input cannot be used
    kNotAPicture,
    kEmptyFile,
    kNotRegularFile,
    kAnimatedWebp,
    kNoPixels,
    kCannotOpen,
    kReadError,
    kWhile,        // a library's message while an action ran: damaged data, or memory over a limit
    kCorruptWebp,  // the library message of a WebP that does not decode
    // the input is over a limit
    kPixelsOverLimit,
    kThumbnailOverLimit,
    kScansOverLimit,
    kHeaderOverLimit,
    kDeclaredSize,
    kOutOfMemory,
    // the output cannot be written
    kNotAFolderBelow,  // a folder between the output folder and OUTPUT is a link or no folder
    kNameTooLong,
};

struct ReasonEntry {
    Reason id;
    // The English words; "{}" stands for a text, "{n}" for a whole number.
    std::string_view text;
};

// Every reason, in the order the window tries them.
std::span<const ReasonEntry> Reasons();

// The reason's words with its values put in, in order.
std::string ReasonWords(Reason id, std::initializer_list<std::string_view> values = {});

struct RecognisedReason {
    Reason id;
    std::vector<std::string> values;
};

// The reason a text is, with its values; nothing when it is none of the table's.
std::optional<RecognisedReason> Recognise(std::string_view text);

}  // namespace contract
