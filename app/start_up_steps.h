// The numbered steps of the start-up: an error report names the step that failed by its number,
// so the numbers are the program's data and never change. The options panel goes on from 132.
#pragma once

namespace marrowlake::start_up_step {

inline constexpr int kSkin = 100;
inline constexpr int kTitleAndIcon = 102;
inline constexpr int kHandPointerCheck = 104;
inline constexpr int kHandPointerLoad = 106;
inline constexpr int kSampleListFirstStart = 108;
inline constexpr int kSampleListRetry = 126;  // still empty, or the samples were moved
inline constexpr int kListHeader = 128;
inline constexpr int kColumnWidth = 130;

}  // namespace marrowlake::start_up_step
