// The converter's failures in plain words for the closing box and the list's tooltips: its
// line "<program>: <input>: <reason>" comes without the program's name, the input's path or its
// usage text, and its library's message stays in parentheses where it tells more.
#pragma once

#include <QSize>
#include <QString>

#include "base/picture_header.h"

namespace marrowlake {

struct ConverterFailure {
    QString error_line;   // the converter's last line on standard error; may be empty
    QString source_path;  // the input as the converter was given it
    int exit_code = 1;    // 1 unusable input, 2 over a limit, 3 output not written, 4 usage
    PictureFormat format = PictureFormat::kUnknown;  // the source's, as its signature says
};

// The format's name ("JPEG", not translated); empty when the signature named none.
QString PictureFormatName(PictureFormat format);

// Why the converter did not make the thumbnail, as a user reads it. Any program name may begin
// the line (the converter names itself as it was started). A line of another form, or none,
// still gives a reason: what follows the program's name, or the exit code.
QString PlainReason(const ConverterFailure& failure);

// Why the window does not start the converter for a picture of source pixels (as stored)
// whose thumbnail would be thumbnail pixels: a side or a pixel count over the converter's
// limits, named with the limit. Empty when the converter can make it.
QString BeyondConverterLimits(QSize source, QSize thumbnail);

}  // namespace marrowlake
