# The output, quality and size panel.
marrowlake_add_test(options_panel_test SOURCES options_panel_test.cpp LIBS options_ui)
# Options > Presets through its widgets and the real store.
marrowlake_add_test(presets_dialog_test SOURCES presets_dialog_test.cpp LIBS options_ui)
