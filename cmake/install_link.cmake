# marrowlake_install_link(LINK <path> TARGET <path>): installs a symbolic link at LINK that points
# to TARGET, both below the install prefix. The link is relative, so the installed tree can move
# as a whole; its folder is made when the install has not made it yet.
function(marrowlake_install_link)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "LINK;TARGET" "")
    if(NOT arg_LINK OR NOT arg_TARGET OR arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "marrowlake_install_link(LINK <path> TARGET <path>)")
    endif()
    get_filename_component(link_folder "${arg_LINK}" DIRECTORY)
    file(RELATIVE_PATH relative_target "/${link_folder}" "/${arg_TARGET}")
    install(CODE "
        file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${link_folder}\")
        file(CREATE_LINK \"${relative_target}\"
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${arg_LINK}\" SYMBOLIC)
    ")
endfunction()
