# One static library per source folder; the folder's CMakeLists names what it depends on.

function(mizuto_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# mizuto_module(NAME DEPS <targets...>): library mizuto_<NAME> from every .cpp of the folder
# except main.cpp. Sources are globbed so a new file needs no edit here.
function(mizuto_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  if(srcs)
    add_library(mizuto_${name} STATIC ${srcs})
    target_include_directories(mizuto_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(mizuto_${name} PUBLIC ${M_DEPS})
    mizuto_warnings(mizuto_${name})
    mizuto_precompile(mizuto_${name})
  else()
    add_library(mizuto_${name} INTERFACE)
    target_include_directories(mizuto_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(mizuto_${name} INTERFACE ${M_DEPS})
  endif()
endfunction()
