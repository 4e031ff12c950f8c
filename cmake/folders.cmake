# Sets `out` to the sources in and below `folder`.
function(sources_in out folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# A library made of the folder of the same name.
function(add_folder name)
  sources_in(sources ${name})
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} ${ARGN})
endfunction()
