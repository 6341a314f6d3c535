#include "contract/up_to_date.h"

#include <algorithm>
#include <optional>

namespace contract {

std::string RequestDigestOf(const Request& request) {
    // The values as the converter's parser leaves them, so the window's request (a side of 0,
    // say) and the command line it becomes give one digest.
    const auto side = [](std::uint32_t value) {
        return std::to_string(std::max<std::uint32_t>(value, 1));
    };
    // Appended piece by piece: g++ 12 warns falsely about "literal" + std::string at -O3.
    std::string text = "v";
    text += std::to_string(kConverterFormatVersion);
    text += request.format == OutputFormat::kWebp ? " webp " : " jpeg ";
    text += request.fit ? "fit " : "thumb ";
    text += side(request.width) + ' ' + side(request.height);
    text += " q";
    text += std::to_string(std::clamp(request.quality, 1, 100));
    text += ' ';
    text += WordOf(request.metadata);
    if (request.keep_date) {
        text += " keep-date";
    }
    // A cap chooses the quality, so a cap of its own is another request.
    if (request.max_kb != 0) {
        text += " max-kb ";
        text += std::to_string(request.max_kb);
    }
    return RequestDigest(text);
}

bool IsUpToDate(std::string_view head, std::string_view source_mark, const SourceState& source,
                const Request& request) {
    const std::optional<MarkRecord> record = ReadMarkRecord(head);
    return record && record->source_mark == source_mark && record->source == source &&
           record->request_digest == RequestDigestOf(request);
}

}  // namespace contract
