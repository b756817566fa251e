# What makes a build from nothing quicker: a compiler cache when one is installed (every later
# build on the same machine reuses its objects), and precompiled headers for what nearly every
# source of a target includes.

option(MIZUTO_PCH "Precompile the headers most sources include" ON)

find_program(MIZUTO_CCACHE ccache)
if(MIZUTO_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  # The precompiled headers are cached too; their time stamps and __DATE__ do not matter here.
  # Paths are hashed relative to the checkout, so another clone on the machine finds the objects.
  set(launcher ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
      ${MIZUTO_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND MIZUTO_PCH)
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fpch-preprocess>)
  endif()
endif()

# Through a precompiled header GCC 12 reports the standard library's own inlined string copies
# as out of bounds (false positives it otherwise keeps to system headers); the sanitizer build
# checks bounds for real.
if(MIZUTO_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-array-bounds>
                      $<$<COMPILE_LANGUAGE:CXX>:-Wno-stringop-overflow>
                      $<$<COMPILE_LANGUAGE:CXX>:-Wno-stringop-overread>)
endif()

# The standard headers the sources include most.
set(MIZUTO_PCH_STANDARD
    <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <utility> <vector>)

# mizuto_precompile(<target> [headers...]): the standard headers and these, parsed once for the
# target instead of in each of its sources (C++ targets only).
function(mizuto_precompile target)
  if(MIZUTO_PCH)
    target_precompile_headers(${target} PRIVATE ${MIZUTO_PCH_STANDARD} ${ARGN})
  endif()
endfunction()
