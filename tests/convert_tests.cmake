# Tests of the conversion pieces: quality and size arithmetic, header reading, the process
# runner, and the converter's command line and write-out.
marrowlake_add_test(quality_test SOURCES quality_test.cpp picture_fixtures.h LIBS convert)
marrowlake_add_test(process_runner_test
    SOURCES process_runner_test.cpp recording_progress.h picture_fixtures.h LIBS convert)
marrowlake_add_test(converter_test SOURCES converter_test.cpp picture_fixtures.h LIBS convert)
