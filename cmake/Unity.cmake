# Unity builds: a test program's files are compiled a few at a time as one,
# so the headers they share (GoogleTest, Qt, the engine) are parsed once a
# batch instead of once a file. Compiling dominates CI on a small machine.
# Off, every file compiles on its own, as an editor's single-file build does.
option(SAYLINE_UNITY "Compile the test programs as unity builds" ON)
set(SAYLINE_UNITY_BATCH_SIZE 8 CACHE STRING "Files compiled as one in a unity build")

# Files of one program then share a translation unit: their file-local names
# must differ (a file that cannot is marked SKIP_UNITY_BUILD_INCLUSION).
function(sayline_unity_build target)
  if(SAYLINE_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH
                                               UNITY_BUILD_BATCH_SIZE ${SAYLINE_UNITY_BATCH_SIZE})
    # GCC warns of a type whose base or member is in an anonymous namespace
    # when it is not defined in the main file, as for a header. A test file
    # of a batch is included by the batch's file, so each TEST_F of a
    # fixture in an anonymous namespace would be taken for one.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()
