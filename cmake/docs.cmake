# SPDX-License-Identifier: GPL-3.0-or-later
# The man page, from the option table (src/run/man), and the changelog, both compressed as
# Debian installs them.
add_executable(pesten_man_page src/run/man/man_page.cpp)
target_link_libraries(pesten_man_page PRIVATE pesten_run)
set(PESTEN_MAN_PAGE ${CMAKE_BINARY_DIR}/pesten.6)
add_custom_command(OUTPUT ${PESTEN_MAN_PAGE}.gz
  COMMAND pesten_man_page ${CMAKE_SOURCE_DIR}/packaging/pesten.6.in ${PESTEN_MAN_PAGE}
    ${PROJECT_VERSION}
  COMMAND gzip -9nf ${PESTEN_MAN_PAGE}
  DEPENDS pesten_man_page ${CMAKE_SOURCE_DIR}/packaging/pesten.6.in
  COMMENT "Writing the man page")

# The changelog's newest entry names the version being built: a release without its entry
# fails here, not in the package.
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog PESTEN_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT PESTEN_CHANGELOG_TOP MATCHES "^pesten \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog starts with '${PESTEN_CHANGELOG_TOP}', "
    "not with an entry for pesten ${PROJECT_VERSION}")
endif()
# So does the software centres' newest release.
file(READ ${CMAKE_SOURCE_DIR}/packaging/nl.pesten.Pesten.metainfo.xml PESTEN_METAINFO)
string(REGEX MATCH "<release version=\"[^\"]*\"" PESTEN_METAINFO_RELEASE "${PESTEN_METAINFO}")
if(NOT PESTEN_METAINFO_RELEASE STREQUAL "<release version=\"${PROJECT_VERSION}\"")
  message(FATAL_ERROR "the metainfo's newest release is '${PESTEN_METAINFO_RELEASE}', "
    "not pesten ${PROJECT_VERSION}")
endif()
set(PESTEN_CHANGELOG ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${PESTEN_CHANGELOG}
  COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/packaging/changelog > ${PESTEN_CHANGELOG}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressing the changelog")
add_custom_target(pesten_docs ALL DEPENDS ${PESTEN_MAN_PAGE}.gz ${PESTEN_CHANGELOG})

install(FILES ${PESTEN_MAN_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PESTEN_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DOCDIR})
