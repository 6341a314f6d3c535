# The installed tree as the desktop sees it: menu entry, metainfo, icon, samples beside the
# program. Installs the build into temporary prefixes, so it runs after a full build.
if(UNIX AND NOT APPLE)
    add_test(NAME desktop_install_test
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/desktop_install_test.sh
            ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}
            ${MARROWLAKE_INSTALL_PROGRAM_DIR} ${CMAKE_INSTALL_DATADIR} ${MARROWLAKE_DESKTOP_ID})
    # 77: a validator is missing; the test's output says which.
    set_tests_properties(desktop_install_test PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
endif()
