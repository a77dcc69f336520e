# embed_page(<source file>)
#
# Builds page/ into dist/, and dist/ into a C++ source file, whenever the page changes.
function(embed_page output)
  find_program(NODE node REQUIRED)
  set(root ${PROJECT_SOURCE_DIR})
  file(GLOB_RECURSE page_sources CONFIGURE_DEPENDS ${root}/page/*)

  add_custom_command(
    OUTPUT ${output}
    COMMAND ${NODE} ${root}/scripts/build-page.mjs
    COMMAND ${NODE} ${root}/scripts/embed-page.mjs ${ASSET_CODEC} ${output}
    DEPENDS ${page_sources} ${root}/package-lock.json ${root}/scripts/build-page.mjs
            ${root}/scripts/embed-page.mjs
    COMMENT "Building the page"
    VERBATIM)
endfunction()
