# add_bundle(NAME FOLDER PATTERN [DEFLATE]) compiles the files under FOLDER that match PATTERN into the
# library bundled_NAME, which defines `bundled::NAME()` of base/bundle.h.

# The tool that packs them runs on the machine that builds, whatever the build is for.
if(NOT EMBED)
  set(EMBED embed)
endif()

function(add_bundle name folder pattern)
  set(root ${PROJECT_SOURCE_DIR}/${folder})
  if(pattern MATCHES "[*]")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${root} ${root}/${pattern})
  else()
    set(files ${pattern})
  endif()
  list(TRANSFORM files PREPEND ${root}/ OUTPUT_VARIABLE inputs)
  set(mode store)
  if(DEFLATE IN_LIST ARGN)
    set(mode deflate)
  endif()

  set(source ${CMAKE_CURRENT_BINARY_DIR}/bundled_${name}.cpp)
  add_custom_command(OUTPUT ${source} BYPRODUCTS ${source}.bin
                     COMMAND ${EMBED} ${mode} ${name} ${source} ${root} ${files}
                     DEPENDS ${EMBED} ${inputs} COMMENT "Bundling ${name}")
  add_library(bundled_${name} STATIC ${source})
endfunction()
