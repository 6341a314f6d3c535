# Install-time step: writes the menu entry from its template with the Exec key naming the
# installed program. Set before including: MARROWLAKE_DESKTOP_TEMPLATE, MARROWLAKE_DESKTOP_FILE
# and MARROWLAKE_PROGRAM_FILE (both relative to the install prefix).

get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(program "${prefix}/${MARROWLAKE_PROGRAM_FILE}")

# Exec splits its arguments at spaces and gives some characters a meaning, so a path holding
# one is quoted; inside the quotes ", `, $ and \ take a backslash, and the file's own string
# escaping then doubles every backslash again. A lone % would start a field code.
string(REPLACE "%" "%%" exec "${program}")
if(exec MATCHES "[ \t\"'\\\\<>~|&;$*?#()`]")
    string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" exec "${exec}")
    string(REPLACE "\\" "\\\\" exec "\"${exec}\"")
endif()
set(MARROWLAKE_INSTALLED_PROGRAM "${exec}")

set(entry "$ENV{DESTDIR}${prefix}/${MARROWLAKE_DESKTOP_FILE}")
message(STATUS "Installing: ${entry}")
configure_file("${MARROWLAKE_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
# Listed in install_manifest.txt like every other installed file.
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
