# SPDX-License-Identifier: GPL-3.0-or-later
# The browser build, configured with emcmake and the prefix of scripts/web/build-libs.sh
# (see scripts/web/build.sh). Nothing here may ask emscripten for a port: ports download.
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
# SDL2_image's config asks for libpng even with stb_image reading the PNGs; nothing links it.
if(NOT TARGET PNG::PNG)
  add_library(PNG::PNG INTERFACE IMPORTED)
endif()
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
set(PESTEN_SDL_LIBRARIES SDL2_ttf::SDL2_ttf-static SDL2_image::SDL2_image-static
  SDL2_mixer::SDL2_mixer-static SDL2::SDL2-static)

# nlohmann-json is header-only and needs only the standard library: its own folder alone, so
# that the rest of the machine's headers stay out of the wasm build.
find_path(PESTEN_NLOHMANN_DIR nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(PESTEN_NLOHMANN_ROOT ${CMAKE_BINARY_DIR}/nlohmann_root)
file(MAKE_DIRECTORY ${PESTEN_NLOHMANN_ROOT})
if(NOT EXISTS ${PESTEN_NLOHMANN_ROOT}/nlohmann)
  file(CREATE_LINK ${PESTEN_NLOHMANN_DIR}/nlohmann ${PESTEN_NLOHMANN_ROOT}/nlohmann SYMBOLIC)
endif()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${PESTEN_NLOHMANN_ROOT})

# The page's fonts hold only what the game draws in its languages (Latin-1 and Latin
# Extended-A, the punctuation, arrows and the suits): a fifteenth of the whole fonts' weight.
find_program(PESTEN_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(PESTEN_FONT_UNICODES
  "U+0020-007E,U+00A0-017F,U+2010-203A,U+20AC,U+2122,U+2190-2195,U+2212,U+2660-2667,U+FFFD")
find_file(DEJAVU_SANS DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu
  NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(DEJAVU_SANS_BOLD DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu
  NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# build-web/: index.html, index.js, index.wasm and index.data (the assets, at /assets).
function(pesten_web_page)
  pesten_layer(pesten_run_web FOLDERS run/web LINK pesten_run_sdl)
  set(stage ${CMAKE_BINARY_DIR}/stage/assets)
  file(REMOVE_RECURSE ${stage})
  file(COPY ${CMAKE_SOURCE_DIR}/assets/sprites DESTINATION ${stage})
  # Beside the stage, which each configure lays anew: made once, by the build.
  set(font_dir ${CMAKE_BINARY_DIR}/fonts-subset)
  set(fonts)
  foreach(font ${DEJAVU_SANS} ${DEJAVU_SANS_BOLD})
    get_filename_component(name ${font} NAME)
    add_custom_command(OUTPUT ${font_dir}/${name} DEPENDS ${font}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${font_dir}
      COMMAND ${PESTEN_PYTHON3} -m fontTools.subset ${font} --unicodes=${PESTEN_FONT_UNICODES}
        --notdef-outline --drop-tables+=FFTM --output-file=${font_dir}/${name}
      COMMENT "Subsetting ${name}" VERBATIM)
    list(APPEND fonts ${font_dir}/${name})
  endforeach()
  add_custom_target(pesten_web_fonts DEPENDS ${fonts})
  file(GLOB_RECURSE sprites CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sprites/*)
  set(shell ${CMAKE_SOURCE_DIR}/src/run/web/shell.html)
  set(js_deps ${CMAKE_SOURCE_DIR}/src/run/web/sdl2_js_deps.txt)
  set(js_fixes ${CMAKE_SOURCE_DIR}/src/run/web/library_fixes.js)
  add_executable(pesten src/run/main.cpp)
  target_link_libraries(pesten PRIVATE pesten_run_web)
  add_dependencies(pesten pesten_web_fonts)
  target_compile_definitions(pesten PRIVATE PESTEN_VERSION="${PROJECT_VERSION}")
  set_target_properties(pesten PROPERTIES OUTPUT_NAME index SUFFIX ".html"
    LINK_DEPENDS "${shell};${js_deps};${js_fixes};${sprites};${fonts};${PESTEN_MO_FILES}")
  # No WebGL extension is turned on unasked: each costs the start a round trip to the GPU, and
  # SDL's renderer draws with WebGL 2's own.
  target_link_options(pesten PRIVATE -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0)
  target_link_options(pesten PRIVATE -sUSE_SDL=0 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sMINIFY_HTML=0 -sEXIT_RUNTIME=0
    "-sEXPORTED_RUNTIME_METHODS=[\"FS\",\"ccall\"]"
    "-sEXPORTED_FUNCTIONS=[\"_main\",\"_pesten_web_back\",\"_pesten_web_storage\",\"_pesten_web_tap_hint\"]"
    # SDL2's audio calls helpers that only emscripten's own SDL2 port would add.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${js_deps}
    --js-library=${js_fixes} -lidbfs.js --shell-file=${shell} --preload-file=${stage}@/assets
    --preload-file=${font_dir}@/assets/fonts
    # The catalogues, at /locale as beside a desktop build's program.
    --preload-file=${PESTEN_LOCALE_DIR}@/locale)
  add_dependencies(pesten pesten_catalogues)
endfunction()
