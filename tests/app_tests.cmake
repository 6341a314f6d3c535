# The window: start-up, skin, layout, and the run driven through the window.
marrowlake_add_test(main_window_test SOURCES main_window_test.cpp LIBS app)
marrowlake_add_test(skin_test SOURCES skin_test.cpp LIBS app)
marrowlake_add_test(main_window_run_test SOURCES main_window_run_test.cpp LIBS app)
marrowlake_add_test(message_box_test SOURCES message_box_test.cpp LIBS app)
# Stop signals end the program as closing the window does.
marrowlake_add_test(stop_signals_test SOURCES stop_signals_test.cpp LIBS app)
