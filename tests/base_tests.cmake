# The foundation: settings store, error report, path routines and file checks.
marrowlake_add_test(settings_test SOURCES settings_test.cpp LIBS base)
marrowlake_add_test(step_trap_test SOURCES step_trap_test.cpp LIBS base)
target_compile_definitions(step_trap_test PRIVATE
    MARROWLAKE_SUPPORT_EMAIL_FOR_TESTS="${MARROWLAKE_SUPPORT_EMAIL}")
marrowlake_add_test(paths_test SOURCES paths_test.cpp LIBS base)
marrowlake_add_test(file_checks_test SOURCES file_checks_test.cpp LIBS base)

# The layers of the whole program, read from its #include lines.
add_test(NAME layering_test
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/layering_test.sh ${PROJECT_SOURCE_DIR})
# Designed elements that follow a growing window.
marrowlake_add_test(elastic_geometry_test SOURCES elastic_geometry_test.cpp LIBS base_ui)
# The options for photo libraries as stored.
marrowlake_add_test(library_options_test SOURCES library_options_test.cpp LIBS base)
# The rows' part in a run, shared by the list control and the tests' list.
marrowlake_add_test(run_list_test SOURCES run_list_test.cpp LIBS base)

# Every text of the program translated in every language we ship, and nothing left over.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
add_test(NAME translations_test
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/translations_test.sh ${PROJECT_SOURCE_DIR}
        $<TARGET_FILE:Qt6::lupdate>)
# The presets of output settings as stored.
marrowlake_add_test(presets_test SOURCES presets_test.cpp LIBS base)
