# SPDX-License-Identifier: GPL-3.0-or-later
# The translations: po/<code>.po, compiled by msgfmt into locale/<code>/LC_MESSAGES/pesten.mo
# in the build tree (where the game finds them from its own folder, as it does its assets) and
# installed under share/locale. A new language is a new .po file.
find_program(PESTEN_MSGFMT msgfmt NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(GLOB PESTEN_PO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
set(PESTEN_LOCALE_DIR ${CMAKE_BINARY_DIR}/locale)
set(PESTEN_MO_FILES)
foreach(po IN LISTS PESTEN_PO_FILES)
  get_filename_component(code ${po} NAME_WE)
  set(mo ${PESTEN_LOCALE_DIR}/${code}/LC_MESSAGES/pesten.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PESTEN_LOCALE_DIR}/${code}/LC_MESSAGES
    COMMAND ${PESTEN_MSGFMT} --check -o ${mo} ${po}
    DEPENDS ${po}
    COMMENT "Compiling the ${code} catalogue")
  list(APPEND PESTEN_MO_FILES ${mo})
  if(NOT EMSCRIPTEN)
    install(FILES ${mo} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${code}/LC_MESSAGES)
  endif()
endforeach()
add_custom_target(pesten_catalogues ALL DEPENDS ${PESTEN_MO_FILES})
