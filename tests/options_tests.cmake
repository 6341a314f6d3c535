# The output, quality and size panel.
marrowlake_add_test(options_panel_test SOURCES options_panel_test.cpp LIBS options_ui)
