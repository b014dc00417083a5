# What a Debian system expects beside the program: the manual page and the changelog
# compressed as Debian compresses them (gzip -9, with no name or time stamp, so that the same
# source gives the same bytes), the copyright file, and the AppStream entry.
set(GP_DOCS_DIR ${CMAKE_CURRENT_BINARY_DIR}/docs)
set(GP_MANUAL_PAGE ${GP_DOCS_DIR}/gustpanda.6.gz)
set(GP_CHANGELOG ${GP_DOCS_DIR}/changelog.gz)
foreach(pair "gustpanda.6|${GP_MANUAL_PAGE}" "changelog|${GP_CHANGELOG}")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 compressed)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GP_DOCS_DIR}
    COMMAND gzip -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/${source} > ${compressed}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${source}
    COMMENT "Compressing ${source}")
endforeach()
add_custom_target(gustpanda_docs ALL DEPENDS ${GP_MANUAL_PAGE} ${GP_CHANGELOG})

install(FILES ${GP_MANUAL_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${GP_CHANGELOG} copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/gustpanda)
install(FILES io.github.gustpanda.GustPanda.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
