// The numbered steps of the options panel's procedures: an error report names the step that
// failed by its number, so the numbers are the program's data and never change.
#pragma once

namespace marrowlake {

// The start-up, from where the window hands over to the panel to restore the stored options.
namespace start_up_step {
inline constexpr int kRestoreSize = 132;
inline constexpr int kRestoreOutputFolder = 134;
inline constexpr int kRestoreSmartDetect = 136;
inline constexpr int kRestoreFixedQuality = 138;
inline constexpr int kRestoreQuality = 140;
inline constexpr int kQualityCaption = 142;
inline constexpr int kSmartDetectCheck = 144;
inline constexpr int kQualityDisabled = 146;
inline constexpr int kFixedQualityCheck = 148;
inline constexpr int kQualityEnabled = 150;
inline constexpr int kRestoreSaveToFolder = 152;
inline constexpr int kRestoreSaveBesideOriginal = 154;
inline constexpr int kSaveToFolderCheck = 156;
inline constexpr int kOutputFolderEnabled = 158;
inline constexpr int kOutputFolderDisabled = 160;
}  // namespace start_up_step

// The help on the quality options.
namespace quality_help_step {
inline constexpr int kShowHelp = 100;
}  // namespace quality_help_step

// Browsing for the output folder.
namespace browse_output_step {
inline constexpr int kLastFolderRead = 100;
inline constexpr int kChooseFolder = 102;
inline constexpr int kCancelCheck = 104;
inline constexpr int kLastFolderSave = 106;
inline constexpr int kFolderBox = 108;
}  // namespace browse_output_step

}  // namespace marrowlake
