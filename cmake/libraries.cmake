# The libraries that every system uses.

# Boost is header-only here, so the build machine's copy serves a cross build too. The compiler gets
# a folder that holds nothing but Boost, and so never sees another system's headers.
find_path(BOOST_PARENT_FOLDER boost/json/src.hpp REQUIRED NO_CMAKE_FIND_ROOT_PATH PATHS /usr/include)
set(boost_only ${PROJECT_BINARY_DIR}/third_party)
file(MAKE_DIRECTORY ${boost_only})
file(CREATE_LINK ${BOOST_PARENT_FOLDER}/boost ${boost_only}/boost SYMBOLIC)
add_library(boost INTERFACE)
target_include_directories(boost SYSTEM INTERFACE ${boost_only})
# Under MinGW, Asio would pick POSIX or Windows threads in each file by the order of its includes,
# and a program that links both kinds corrupts its heap.
target_compile_definitions(boost INTERFACE BOOST_ASIO_HAS_PTHREADS=1)

# The one place that decides how the page is stored: with Brotli wherever the toolchain has it.
add_library(asset_codec INTERFACE)
find_library(BROTLI_DECODER brotlidec)
if(BROTLI_DECODER)
  set(ASSET_CODEC brotli)
  target_link_libraries(asset_codec INTERFACE ${BROTLI_DECODER})
else()
  set(ASSET_CODEC plain)
endif()
message(STATUS "Asset codec: ${ASSET_CODEC}")
