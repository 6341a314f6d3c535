# Tests of the "Start Converting" run, through the real converter embedded in the program.
marrowlake_add_test(run_test
    SOURCES run_test.cpp recording_progress.h picture_fixtures.h
    LIBS convert convert_embedded)
if(TARGET thumbnailer)
    # With a converter in the build, its absence from the program is a failure, not a skip.
    target_compile_definitions(run_test PRIVATE MARROWLAKE_EXPECT_CONVERTER)
endif()
