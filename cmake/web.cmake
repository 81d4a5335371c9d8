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
  file(COPY ${DEJAVU_SANS} ${DEJAVU_SANS_BOLD} DESTINATION ${stage}/fonts)
  file(GLOB_RECURSE sprites CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sprites/*)
  set(shell ${CMAKE_SOURCE_DIR}/src/run/web/shell.html)
  set(js_deps ${CMAKE_SOURCE_DIR}/src/run/web/sdl2_js_deps.txt)
  add_executable(pesten src/run/main.cpp)
  target_link_libraries(pesten PRIVATE pesten_run_web)
  target_compile_definitions(pesten PRIVATE PESTEN_VERSION="${PROJECT_VERSION}")
  set_target_properties(pesten PROPERTIES OUTPUT_NAME index SUFFIX ".html"
    LINK_DEPENDS "${shell};${js_deps};${sprites};${PESTEN_MO_FILES}")
  target_link_options(pesten PRIVATE -sUSE_SDL=0 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sMINIFY_HTML=0 -sEXIT_RUNTIME=0
    "-sEXPORTED_RUNTIME_METHODS=[\"FS\",\"ccall\"]"
    "-sEXPORTED_FUNCTIONS=[\"_main\",\"_pesten_web_back\",\"_pesten_web_storage\"]"
    # SDL2's audio calls helpers that only emscripten's own SDL2 port would add.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${js_deps}
    -lidbfs.js --shell-file=${shell} --preload-file=${CMAKE_BINARY_DIR}/stage/assets@/assets
    # The catalogues, at /locale as beside a desktop build's program.
    --preload-file=${PESTEN_LOCALE_DIR}@/locale)
  add_dependencies(pesten pesten_catalogues)
endfunction()
