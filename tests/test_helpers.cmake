# marrowlake_add_test(NAME SOURCES file... LIBS lib... [TIMEOUT seconds])
# Builds one Qt Test program and registers it. Every test gets its own settings store
# (XDG_CONFIG_HOME in a fresh folder under the build tree) and the offscreen platform.
function(marrowlake_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE test_support Qt6::Test ${ARG_LIBS})
    # Tests read the program's texts in other languages (and English plural forms) from the
    # compiled translations beside the program.
    add_dependencies(${name} program_translations)
    # Tests find the program's companions (the converter, Samples/) in the program folder.
    target_compile_definitions(${name} PRIVATE
        MARROWLAKE_PROGRAM_DIR="${MARROWLAKE_PROGRAM_DIR}"
        MARROWLAKE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    add_test(NAME ${name} COMMAND ${name})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    set(config_home "${CMAKE_CURRENT_BINARY_DIR}/config/${name}")
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${config_home}")
endfunction()
