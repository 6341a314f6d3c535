# The window: start-up, skin, layout, and the run driven through the window.
marrowlake_add_test(main_window_test SOURCES main_window_test.cpp LIBS app)
marrowlake_add_test(skin_test SOURCES skin_test.cpp LIBS app)
marrowlake_add_test(main_window_run_test SOURCES main_window_run_test.cpp LIBS app)
marrowlake_add_test(message_box_test SOURCES message_box_test.cpp LIBS app)
# The program's own options, through the built program.
marrowlake_add_test(program_command_line_test SOURCES program_command_line_test.cpp)
add_dependencies(program_command_line_test marrowlake)
