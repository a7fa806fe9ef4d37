# Include rules of src/, checked by the test `layout_includes`: cmake -DSRC_DIR=<src> -P CheckIncludes.cmake
#
# Every folder of src/ is listed below with the folders its files may include. A folder may only name
# folders listed before it, so no two folders can include each other, directly or through a third.
# A file in a folder that is not listed, or an include of a folder that is not allowed, fails the check.

set(rule_folders
  platform/core platform/ui platform/services platform/sdl platform/desktop platform/memory platform/web
  platform/android model dressup ads shell looks wheels app)
set(rule_platform/core      "")
set(rule_platform/ui        platform/core)
set(rule_platform/services  platform/core)
set(rule_platform/sdl       platform/core platform/services)
set(rule_platform/desktop   platform/core platform/services)
# Every service in memory, for tests, fuzz targets and a new port; no SDL or OS header (see os_folders).
set(rule_platform/memory    platform/core platform/services)
# The browser runs the desktop's services on its threads, with saves kept in its database; its test probe
# reads the widgets.
set(rule_platform/web       platform/desktop platform/core platform/ui platform/services)
# The phone keeps its files, preferences and worker threads as the desktop does; what is its own goes through
# the Java VM.
set(rule_platform/android   platform/desktop platform/core platform/services)
set(rule_model              platform/core platform/services)
set(rule_dressup            model platform/core platform/ui platform/services)
set(rule_ads                model platform/core platform/ui platform/services)
set(rule_shell              ads model platform/core platform/ui platform/services)
# The album draws looks with the dress-up view, and the album, photo and dialogs show and hide the
# banner and play at the shell's sound volume.
set(rule_looks              dressup ads shell model platform/core platform/ui platform/services)
set(rule_wheels             dressup looks model platform/core platform/ui platform/services)
set(rule_app                shell ads wheels looks dressup model platform/desktop platform/memory platform/web
                            platform/sdl platform/core platform/ui platform/services)
# Headers private to their folder: the engine's tree and lifecycle internals.
set(private_headers platform/core/EngineInternals.h)
# System headers that only a backend may include: SDL and its add-ons.
set(sdl_folders platform/sdl)
# The folders that may include the operating system's own headers (POSIX), and what counts as one.
set(os_folders platform/sdl platform/desktop)
set(os_header_pattern
  "^(unistd|fcntl|dirent|pthread|spawn|poll|dlfcn|termios|pwd|grp|netdb|sched|semaphore|syslog|sys/[^>]*|netinet/[^>]*|arpa/[^>]*)\\.h$")

cmake_minimum_required(VERSION 3.25)

if(NOT SRC_DIR)
  message(FATAL_ERROR "CheckIncludes: pass -DSRC_DIR=<the src folder>")
endif()

set(problems "")

# The table itself: every allowed folder must come earlier in rule_folders.
set(seen "")
foreach(folder ${rule_folders})
  foreach(dep ${rule_${folder}})
    if(NOT dep IN_LIST seen)
      string(APPEND problems "  rule of ${folder}: ${dep} is not listed before it\n")
    endif()
  endforeach()
  list(APPEND seen ${folder})
endforeach()

# The folder of a path relative to src/ (the longest listed prefix), or "" when none fits.
function(folder_of path out)
  set(best "")
  foreach(folder ${rule_folders})
    string(LENGTH "${folder}" n)
    string(LENGTH "${best}" bn)
    if(path MATCHES "^${folder}/" AND n GREATER bn)
      set(best ${folder})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${SRC_DIR} ${SRC_DIR}/*.h ${SRC_DIR}/*.cpp)
list(SORT files)
foreach(file ${files})
  folder_of("${file}" from)
  if(from STREQUAL "")
    string(APPEND problems "  ${file}: its folder has no include rule in cmake/CheckIncludes.cmake\n")
    continue()
  endif()
  file(STRINGS ${SRC_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${lines})
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(target "${CMAKE_MATCH_1}")
      if(NOT EXISTS ${SRC_DIR}/${target})
        continue()  # a header beside the file or outside src/: not a folder dependency
      endif()
      folder_of("${target}" to)
      if(target IN_LIST private_headers AND NOT to STREQUAL from)
        string(APPEND problems "  ${file}: includes \"${target}\", which is private to ${to}\n")
        continue()
      endif()
      if(to STREQUAL from)
        continue()
      endif()
      if(to STREQUAL "" OR NOT to IN_LIST rule_${from})
        string(REPLACE ";" " " allowed "${rule_${from}}")
        if(allowed STREQUAL "")
          set(allowed "nothing outside itself")
        endif()
        string(APPEND problems "  ${file}: includes \"${target}\", but ${from} may include only: ${allowed}\n")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*<(SDL[^>]*)>")
      if(NOT from IN_LIST sdl_folders)
        string(REPLACE ";" " " backends "${sdl_folders}")
        string(APPEND problems "  ${file}: includes <${CMAKE_MATCH_1}>, which only ${backends} may include\n")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
      set(header "${CMAKE_MATCH_1}")
      if(header MATCHES "${os_header_pattern}" AND NOT from IN_LIST os_folders)
        string(REPLACE ";" " " allowed "${os_folders}")
        string(APPEND problems "  ${file}: includes <${header}>, an OS header, which only ${allowed} may include\n")
      endif()
    endif()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "Include rules broken:\n${problems}")
endif()
list(LENGTH files count)
message(STATUS "Include rules hold in ${count} files")
