# The window: start-up, skin, layout, and the run driven through the window.
marrowlake_add_test(main_window_test SOURCES main_window_test.cpp LIBS app)
# The window in German, French and Spanish: every text changes and still fits.
marrowlake_add_test(main_window_language_test SOURCES main_window_language_test.cpp LIBS app)
marrowlake_add_test(skin_test SOURCES skin_test.cpp LIBS app)
marrowlake_add_test(main_window_run_test SOURCES main_window_run_test.cpp LIBS app)
# Each row's plan in its tooltip and the status line, through the window and the converter.
marrowlake_add_test(main_window_plan_test SOURCES main_window_plan_test.cpp LIBS app)
# The options for photo libraries, set in the store, through the window and the converter.
marrowlake_add_test(main_window_library_test SOURCES main_window_library_test.cpp LIBS app)
marrowlake_add_test(message_box_test SOURCES message_box_test.cpp LIBS app)
marrowlake_add_test(qt_toolkit_test SOURCES qt_toolkit_test.cpp LIBS app)
# Stop signals end the program as closing the window does.
marrowlake_add_test(stop_signals_test SOURCES stop_signals_test.cpp LIBS app)
# The program's own options, through the built program.
marrowlake_add_test(program_command_line_test SOURCES program_command_line_test.cpp)
add_dependencies(program_command_line_test marrowlake)
# The controls' names as a screen reader reads them, through AT-SPI on a virtual display.
if(UNIX AND NOT APPLE)
    add_test(NAME accessible_names_test
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/accessible_names_test.sh
            ${MARROWLAKE_PROGRAM_DIR}/marrowlake)
    # 77: a tool is missing; the test's output says which.
    set_tests_properties(accessible_names_test PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endif()
# The window's size and place on a 1920 x 1080 screen with window frames.
marrowlake_add_test(window_placement_test SOURCES window_placement_test.cpp LIBS app)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/screen-1920x1080.json
    [=[{"windowFrameMargins": true, "screens": [{"name": "Screen1920", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}]=])
set_tests_properties(window_placement_test PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_BINARY_DIR}/screen-1920x1080.json;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/config/window_placement_test")
# The window on a 1366 x 768 laptop at 125 % with a 32-pixel panel (768 - 40 device pixels).
marrowlake_add_test(laptop_screen_test SOURCES laptop_screen_test.cpp LIBS app)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/screen-1366x728.json
    [=[{"windowFrameMargins": true, "screens": [{"name": "Laptop", "x": 0, "y": 0, "width": 1366, "height": 728, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}]=])
set_tests_properties(laptop_screen_test PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_BINARY_DIR}/screen-1366x728.json;QT_SCALE_FACTOR=1.25;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/config/laptop_screen_test")
# The Options menu's items for photo libraries, on a menu of the test's own.
marrowlake_add_test(options_menu_test SOURCES options_menu_test.cpp LIBS app)
