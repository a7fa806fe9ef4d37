# The browser build (emscripten's toolchain file; see the `web` preset and scripts/web).
#
# DRESSUP_WEB_PREFIX: where scripts/install-web-deps built the SDL2 family and freetype for wasm.
# DRESSUP_WEB_ART: the art tool's output, made on the host (scripts/web builds it).
set(DRESSUP_WEB_PREFIX "" CACHE PATH "The wasm builds of SDL2, SDL2_image, SDL2_ttf, SDL2_mixer and freetype")
set(DRESSUP_WEB_ART "" CACHE PATH "The generated sprites and sounds, made on the host by the art tool")
set(DRESSUP_WEB_FONT "" CACHE FILEPATH "The font file packed with the game")
foreach(var DRESSUP_WEB_PREFIX DRESSUP_WEB_ART DRESSUP_WEB_FONT)
  if(NOT EXISTS "${${var}}")
    message(FATAL_ERROR "${var} is not set or does not exist (run scripts/web)")
  endif()
endforeach()

# The browser's threads carry the same workers as the desktop's.
set(WEB_FLAGS -pthread -fexceptions)
add_compile_options(${WEB_FLAGS})
# What the toolchain's C++ library lacks (floating point charconv, <coroutine> under its final name).
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/src/platform/web/compat)
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)
add_link_options(${WEB_FLAGS})

set(SDL_LIBS "${DRESSUP_WEB_PREFIX}/lib")
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE "${DRESSUP_WEB_PREFIX}/include/SDL2" "${DRESSUP_WEB_PREFIX}/include")
target_link_libraries(PkgConfig::SDL2 INTERFACE
  "${SDL_LIBS}/libSDL2_mixer.a" "${SDL_LIBS}/libSDL2_ttf.a" "${SDL_LIBS}/libSDL2_image.a"
  "${SDL_LIBS}/libfreetype.a" "${SDL_LIBS}/libSDL2.a" "${SDL_LIBS}/libpng16.a" "${SDL_LIBS}/libz.a")
# Fonts come packed with the page, not from fontconfig.
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED)
find_package(Threads REQUIRED)

function(dressup_target_flags target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(DRESSUP_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Paths inside the browser's file system: the packed content and art.
set(DRESSUP_CONTENT_DIR "/content")
set(DRESSUP_GEN_DIR "/art")
add_custom_target(artgen_content)

add_subdirectory(src)

file(GLOB RT_WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/*.cpp)
add_library(rt_web STATIC ${RT_WEB_SOURCES})
target_link_libraries(rt_web PUBLIC rt_desktop rt_ui rt_services rt_core)
dressup_target_flags(rt_web)
target_link_libraries(dressup PRIVATE rt_web)

# The whole site in one folder: the page, the program, its worker and its packed data.
file(WRITE ${CMAKE_BINARY_DIR}/sdl-js-functions.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
set_target_properties(dressup PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/site)
set(WEB_PAGE_DIR ${CMAKE_SOURCE_DIR}/src/platform/web/page)
target_link_options(dressup PRIVATE
  -sUSE_SDL=0 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFULL_ES2=1
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=1048576
  # Workers of the game and of SDL, started before main so no thread waits for the page to yield.
  -sPTHREAD_POOL_SIZE=12 -sPROXY_TO_PTHREAD=0
  -sEXIT_RUNTIME=0 -sINVOKE_RUN=0 -sMODULARIZE=0
  -sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,callMain,ccall,cwrap,UTF8ToString,getValue,stackAlloc,stackSave,stackRestore]
  -sEXPORTED_FUNCTIONS=[_main,_malloc,_free,_htons,_ntohs]
  -lidbfs.js
  # What SDL's own JavaScript calls on (in a file: the names begin with a dollar sign).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/sdl-js-functions.json"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${DRESSUP_WEB_ART}@/art"
  "SHELL:--preload-file ${DRESSUP_WEB_FONT}@/fonts/game.ttf"
  "SHELL:--exclude-file *.artgen-stamp")
set_property(TARGET dressup APPEND PROPERTY LINK_DEPENDS ${DRESSUP_WEB_ART}/.artgen-stamp)
# The page around the program.
file(GLOB WEB_PAGE_FILES CONFIGURE_DEPENDS ${WEB_PAGE_DIR}/*)
# Its words: the game's language tables as one script, so the page speaks before the game has loaded.
file(GLOB WEB_TEXT_TABLES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/lang/*.json)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/site/texts.js
  COMMAND ${CMAKE_COMMAND} -DOUT=${CMAKE_BINARY_DIR}/site/texts.js "-DTABLES=${WEB_TEXT_TABLES}"
    -P ${CMAKE_SOURCE_DIR}/cmake/PageTexts.cmake
  DEPENDS ${WEB_TEXT_TABLES} ${CMAKE_SOURCE_DIR}/cmake/PageTexts.cmake
  VERBATIM)
add_custom_target(web_page ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${WEB_PAGE_FILES} ${CMAKE_BINARY_DIR}/site/
  DEPENDS ${WEB_PAGE_FILES} ${CMAKE_BINARY_DIR}/site/texts.js
  VERBATIM)

# Browser tests: Debian's Chromium driven from Node (scripts/web-test runs them), under their own label.
enable_testing()
find_program(NODE_PROGRAM node REQUIRED)
set(WEB_TEST_OUT ${CMAKE_BINARY_DIR}/test-out)
foreach(test flows platform)
  add_test(NAME web_${test} COMMAND ${NODE_PROGRAM} ${CMAKE_SOURCE_DIR}/tests/web/${test}.mjs ${CMAKE_BINARY_DIR}/site)
  set_tests_properties(web_${test} PROPERTIES LABELS web TIMEOUT 600 RUN_SERIAL ON
    ENVIRONMENT "DRESSUP_WEB_OUT=${WEB_TEST_OUT}/${test}")
endforeach()
# The desktop's play scripts, played in the browser: the same checks hold for both builds.
foreach(stem album photo shell)
  add_test(NAME web_play_${stem} COMMAND bash ${CMAKE_SOURCE_DIR}/tests/play/${stem}.sh)
  set_tests_properties(web_play_${stem} PROPERTIES LABELS web TIMEOUT 900 RUN_SERIAL ON
    ENVIRONMENT "DRESSUP_BIN=${CMAKE_SOURCE_DIR}/tests/web/dressup-web;DRESSUP_WEB_SITE=${CMAKE_BINARY_DIR}/site;DRESSUP_SRC=${CMAKE_SOURCE_DIR};DRESSUP_OUT=${WEB_TEST_OUT}/play")
endforeach()
# The same scenes as the desktop build draws them (its release build's run of the same script).
set(DRESSUP_WEB_DESKTOP ${CMAKE_SOURCE_DIR}/build/release CACHE PATH
  "A desktop build folder whose play tests ran: the browser's screenshots are compared with its own")
add_test(NAME web_compare_album COMMAND bash ${CMAKE_SOURCE_DIR}/tests/web/compare.sh ${DRESSUP_WEB_DESKTOP}/src/dressup
  ${DRESSUP_WEB_DESKTOP}/play-out ${WEB_TEST_OUT}/play album
  three-newest three-oldest delete-dialog five-after-delete last-deleted look-saved)
set_tests_properties(web_compare_album PROPERTIES LABELS web DEPENDS web_play_album SKIP_RETURN_CODE 77)
