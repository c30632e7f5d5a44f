# Run by `cmake --install`: writes the desktop entry that starts the program where it was installed. The path is only
# known then, since the prefix may be given to the install itself.
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(program "${prefix}/bin/merrowin")
# Quoted as a command line of the entry, then escaped as the entry's text.
string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quoted "${program}")
string(REPLACE "%" "%%" quoted "${quoted}")
string(REPLACE "\\" "\\\\" exec "\"${quoted}\"")
string(REPLACE "\\" "\\\\" tryExec "${program}")
set(entry "$ENV{DESTDIR}${prefix}/share/applications/merrowin.desktop")
configure_file("${TEMPLATE}" "${entry}" @ONLY)
message(STATUS "Installing: ${entry}")
