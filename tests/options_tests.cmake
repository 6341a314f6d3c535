# The output, quality and size panel.
marrowlake_add_test(options_panel_test SOURCES options_panel_test.cpp LIBS options_ui)
# The panel's tests read its texts in other languages from the program folder.
add_dependencies(options_panel_test program_translations)
