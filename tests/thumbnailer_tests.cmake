# The converter: the real thumbnailer program run on fixtures the tests make themselves.
foreach(name picture limits options metadata)
    marrowlake_add_test(thumbnailer_${name}_test
        SOURCES thumbnailer_${name}_test.cpp
        LIBS Qt6::Gui)
    add_dependencies(thumbnailer_${name}_test thumbnailer)
endforeach()

# Several outputs, -max-kb and WebP output; the window's readers must know the WebP as ours.
marrowlake_add_test(thumbnailer_outputs_test
    SOURCES thumbnailer_outputs_test.cpp
    LIBS Qt6::Gui base thumbnailer_core)
add_dependencies(thumbnailer_outputs_test thumbnailer)

# The output's safety also calls the exclusive rename directly: a name taken between the
# program's first check and its rename cannot be staged through the program.
marrowlake_add_test(thumbnailer_output_test
    SOURCES thumbnailer_output_test.cpp
    LIBS Qt6::Gui thumbnailer_core)
add_dependencies(thumbnailer_output_test thumbnailer)

# The fast paths against plain ones; calls the core directly as well as the program.
marrowlake_add_test(thumbnailer_pipeline_test
    SOURCES thumbnailer_pipeline_test.cpp
    LIBS Qt6::Gui thumbnailer_core)
add_dependencies(thumbnailer_pipeline_test thumbnailer)

add_test(NAME thumbnailer_fuzz_replay
    COMMAND thumbnailer_fuzz_replay ${PROJECT_SOURCE_DIR}/thumbnailer/fuzz/corpus)
set_tests_properties(thumbnailer_fuzz_replay PROPERTIES TIMEOUT 120)

# A converter killed between writing and renaming: its temporary file, left locked until then.
add_executable(killed_writer_helper killed_writer_helper.cpp)
target_link_libraries(killed_writer_helper PRIVATE thumbnailer_core)
add_dependencies(thumbnailer_output_test killed_writer_helper)
target_compile_definitions(thumbnailer_output_test PRIVATE
    KILLED_WRITER_HELPER="$<TARGET_FILE:killed_writer_helper>")
# The window's header reader against the converter's own header code and program.
marrowlake_add_test(picture_header_converter_test
    SOURCES picture_header_converter_test.cpp
    LIBS Qt6::Gui base thumbnailer_core)
add_dependencies(picture_header_converter_test thumbnailer)
# The EXIF block the converter keeps for -metadata, on its own (hostile blocks included).
marrowlake_add_test(exif_rewrite_test
    SOURCES exif_rewrite_test.cpp
    LIBS Qt6::Core thumbnailer_core)
