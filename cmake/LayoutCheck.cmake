# The include rules of scripts/check-layout hold in the build: a target given
# to sayline_layout_check does not build while a source of `ROOT` breaks them
# (an engine internal included from the application, however spelled; an
# area including a higher one). The check runs again when a source changes.
#   sayline_layout_check(<target> ROOT <source root> SCRIPT <check-layout>)
function(sayline_layout_check target)
  cmake_parse_arguments(ARG "" "ROOT;SCRIPT" "" ${ARGN})
  if(NOT TARGET sayline_layout)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS
      ${ARG_ROOT}/Sayline/*.h ${ARG_ROOT}/Sayline/*.hpp ${ARG_ROOT}/Sayline/*.cpp ${ARG_ROOT}/Sayline/*.inc
      ${ARG_ROOT}/Kestrun/*.h ${ARG_ROOT}/Kestrun/*.hpp ${ARG_ROOT}/Kestrun/*.cpp ${ARG_ROOT}/Kestrun/*.inc
      ${ARG_ROOT}/Platform/*.h ${ARG_ROOT}/Platform/*.hpp ${ARG_ROOT}/Platform/*.cpp ${ARG_ROOT}/Platform/*.inc)
    set(stamp ${CMAKE_BINARY_DIR}/layout-checked.stamp)
    add_custom_command(OUTPUT ${stamp}
      COMMAND Python3::Interpreter ${ARG_SCRIPT} ${ARG_ROOT}
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS ${ARG_SCRIPT} ${ARG_ROOT}/Kestrun/CMakeLists.txt ${inputs}
      COMMENT "Checking the include rules (scripts/check-layout)"
      VERBATIM)
    add_custom_target(sayline_layout DEPENDS ${stamp})
  endif()
  add_dependencies(${target} sayline_layout)
endfunction()
