# add_layer(<folder> SOURCES <file>... BUILDS_ON <target>...)
#
# Makes a folder of src/ a library. Its include path shows only that folder and the layers it builds
# on, so an include that points the wrong way does not compile.
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SOURCES;BUILDS_ON")

  set(view ${PROJECT_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${view}/${name} SYMBOLIC)

  add_library(${name} STATIC ${layer_SOURCES})
  target_include_directories(${name} PUBLIC ${view})
  target_link_libraries(${name} PUBLIC ${layer_BUILDS_ON} PRIVATE warnings)
endfunction()
