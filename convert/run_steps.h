// The numbered steps of "Start Converting": an error report names the step that failed by its
// number ("at line 156"), so the numbers are the program's data and never change.
#pragma once

namespace marrowlake::start_converting_step {

// Before the first file.
inline constexpr int kListCheck = 104;
inline constexpr int kFolderCheck = 106;
inline constexpr int kHourglass = 108;
inline constexpr int kConverterLoad = 112;
inline constexpr int kYieldBeforeWriteOut = 114;
inline constexpr int kConverterWriteOut = 116;
inline constexpr int kConverterCommand = 118;
inline constexpr int kEntryCount = 120;

// Each file, in this order.
inline constexpr int kFileYield = 122;
inline constexpr int kFileHourglass = 124;
inline constexpr int kEntryRead = 126;
inline constexpr int kBarValue = 128;
inline constexpr int kBarText = 130;
inline constexpr int kSmartDetectRead = 134;  // the header read for Smart-Detect
inline constexpr int kDetectQuality = 136;
inline constexpr int kFixedQuality = 140;
inline constexpr int kYieldAfterQuality = 142;
inline constexpr int kOutputInChosenFolder = 146;
inline constexpr int kOutputBesideSource = 150;
inline constexpr int kOutputName = 152;  // collapsed separators, then the free name chosen
inline constexpr int kScale = 154;
inline constexpr int kSizeRead = 156;  // the header read for the thumbnail's sides
inline constexpr int kWidth = 158;
inline constexpr int kHeight = 160;
inline constexpr int kCommandLine = 162;
inline constexpr int kConvert = 164;

// After the last file.
inline constexpr int kConverterRemoval = 168;
inline constexpr int kNormalPointer = 170;
inline constexpr int kBarReset = 172;
inline constexpr int kBarTextReset = 174;
inline constexpr int kDone = 176;
inline constexpr int kFolderMessage = 178;
inline constexpr int kEmptyListMessage = 180;

}  // namespace marrowlake::start_converting_step
