# Runs when installing: writes the menu entry with the program's installed path.
# GP_DESKTOP_TEMPLATE, GP_INSTALL_BINDIR and GP_INSTALL_DATADIR come from the install rules.
set(program "${CMAKE_INSTALL_PREFIX}/${GP_INSTALL_BINDIR}/gustpanda")
# A quoted argument of the entry's Exec key: \ " ` $ take a backslash, which the entry's string
# form doubles; % is written %%.
string(REPLACE "\\" "\\\\\\\\" quoted "${program}")
foreach(character "\"" "`" "$")
  string(REPLACE "${character}" "\\\\${character}" quoted "${quoted}")
endforeach()
string(REPLACE "%" "%%" quoted "${quoted}")
set(GP_EXEC "\"${quoted}\"")

set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${GP_INSTALL_DATADIR}/applications/gustpanda.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${GP_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
