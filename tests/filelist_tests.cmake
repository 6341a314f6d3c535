# The file list and its sources: folder scan, samples, the list control and its commands.
marrowlake_add_test(filelist_scan_test SOURCES filelist_scan_test.cpp LIBS filelist)
marrowlake_add_test(filelist_samples_test SOURCES filelist_samples_test.cpp LIBS filelist convert)
marrowlake_add_test(filelist_view_test SOURCES filelist_view_test.cpp LIBS filelist_ui)
marrowlake_add_test(filelist_commands_test SOURCES filelist_commands_test.cpp LIBS filelist_ui)
# These read the pictures the build places beside the program.
add_dependencies(filelist_samples_test program_companions)
add_dependencies(filelist_view_test program_companions)
marrowlake_add_test(filelist_arguments_test SOURCES filelist_arguments_test.cpp LIBS filelist)
