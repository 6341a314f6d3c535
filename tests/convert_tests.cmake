# The conversion pieces: quality and size arithmetic, header reading, the process runner, the
# converter's command line and write-out, the thumbnails' names, and the "Start Converting" run
# through the real converter embedded in the program.
marrowlake_add_test(quality_test SOURCES quality_test.cpp LIBS convert)
marrowlake_add_test(process_runner_test SOURCES process_runner_test.cpp LIBS convert)
marrowlake_add_test(converter_pool_test SOURCES converter_pool_test.cpp LIBS convert)
# A program that dies with a converter running: converters must end with their program.
add_executable(pool_orphan_helper pool_orphan_helper.cpp)
target_link_libraries(pool_orphan_helper PRIVATE test_support convert)
add_dependencies(converter_pool_test pool_orphan_helper)
target_compile_definitions(converter_pool_test PRIVATE
    POOL_ORPHAN_HELPER="$<TARGET_FILE:pool_orphan_helper>")
marrowlake_add_test(converter_test SOURCES converter_test.cpp LIBS convert)
# The converter's request: every request the window builds parses back equal, and every switch
# is in the usage text and the man page.
marrowlake_add_test(converter_request_test SOURCES converter_request_test.cpp LIBS convert)
marrowlake_add_test(output_names_test SOURCES output_names_test.cpp LIBS convert)
# The converter's failures in words, and its limits as the window checks them.
marrowlake_add_test(converter_reasons_test SOURCES converter_reasons_test.cpp LIBS convert)
marrowlake_add_test(subfolders_test SOURCES subfolders_test.cpp LIBS convert)
# One file planned into the converter's request, and a converter's end judged.
marrowlake_add_test(file_plan_test SOURCES file_plan_test.cpp LIBS convert)
marrowlake_add_test(file_judge_test SOURCES file_judge_test.cpp LIBS convert)
# Each row's plan before Start, worked out by the run's rules on a thread of its own.
marrowlake_add_test(row_plan_test SOURCES row_plan_test.cpp LIBS convert)
marrowlake_add_test(run_test SOURCES run_test.cpp LIBS convert convert_embedded)
if(TARGET thumbnailer)
    # With a converter in the build, its absence from the program is a failure, not a skip.
    target_compile_definitions(run_test PRIVATE MARROWLAKE_EXPECT_CONVERTER)
endif()
# The outputs the ticked presets plan for one photo.
marrowlake_add_test(preset_outputs_test SOURCES preset_outputs_test.cpp LIBS convert)
