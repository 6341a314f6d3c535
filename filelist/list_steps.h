// The numbered steps of the list commands and the folder scan: an error report names the step
// that failed by its number, so the numbers are the program's data and never change.
#pragma once

namespace marrowlake {

// "Add JPG File(s)".
namespace add_files_step {
inline constexpr int kChooseFiles = 104;
inline constexpr int kAppendOne = 120;
inline constexpr int kAppendEach = 136;
}  // namespace add_files_step

// "Add All JPG File(s) In Folder", the walk through the folder tree included.
namespace add_folder_step {
inline constexpr int kExtensionPrompt = 100;
inline constexpr int kExtensionSave = 102;
inline constexpr int kLastFolderRead = 104;
inline constexpr int kChooseFolder = 106;
inline constexpr int kLastFolderKeep = 333;  // these two run here, out of numeric order
inline constexpr int kLastFolderSave = 334;
inline constexpr int kHourglass = 110;
inline constexpr int kSubFolders = 114;
inline constexpr int kListFiles = 120;
inline constexpr int kAppendFile = 126;
inline constexpr int kNormalPointer = 136;
}  // namespace add_folder_step

// The gathering of a folder's sub-folders.
namespace sub_directories_step {
inline constexpr int kReadSubFolders = 112;
inline constexpr int kKeepFolder = 150;
}  // namespace sub_directories_step

// "Clear List".
namespace clear_list_step {
inline constexpr int kClear = 100;
}  // namespace clear_list_step

// "Load Sample/Example Files".
namespace load_samples_step {
inline constexpr int kLoadSamples = 100;
}  // namespace load_samples_step

}  // namespace marrowlake
