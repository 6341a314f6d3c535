# The application shell: settings store, error report, start-up, skin, title, options panel.
marrowlake_add_test(settings_test SOURCES settings_test.cpp LIBS app_core)
marrowlake_add_test(step_trap_test SOURCES step_trap_test.cpp LIBS app_core)
target_compile_definitions(step_trap_test PRIVATE
    MARROWLAKE_SUPPORT_EMAIL_FOR_TESTS="${MARROWLAKE_SUPPORT_EMAIL}")
marrowlake_add_test(main_window_test SOURCES main_window_test.cpp LIBS app_ui)
marrowlake_add_test(skin_test SOURCES skin_test.cpp LIBS app_ui)
marrowlake_add_test(options_panel_test SOURCES options_panel_test.cpp LIBS options_ui)
marrowlake_add_test(main_window_run_test
    SOURCES main_window_run_test.cpp picture_fixtures.h LIBS app_ui)
marrowlake_add_test(file_tests_test SOURCES file_tests_test.cpp LIBS convert)
