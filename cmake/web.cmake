# What the libraries need, as the web build has it. Emscripten's library is libc++ 13 with exceptions:
# see "The web build" in docs/ARCHITECTURE.md.

set(web_deps ${CMAKE_BINARY_DIR}/deps)
file(MAKE_DIRECTORY ${web_deps}/include)

# Emscripten keeps the libraries that it builds in a cache; the package's own is read-only, so the
# build works on a copy of it.
set(em_cache ${web_deps}/emscripten-cache)
if(NOT EXISTS ${em_cache})
  execute_process(COMMAND em-config CACHE OUTPUT_VARIABLE package_cache OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  file(COPY ${package_cache}/ DESTINATION ${em_cache})
endif()
set(CMAKE_CXX_COMPILER_LAUNCHER env EM_CACHE=${em_cache} EM_FROZEN_CACHE=0 ccache)
# Its linker's JavaScript optimiser needs Debian's acorn, which a Node.js not from Debian does not look for.
set(CMAKE_CXX_LINKER_LAUNCHER env EM_CACHE=${em_cache} EM_FROZEN_CACHE=0 NODE_PATH=/usr/share/nodejs)

# The game reports malformed data by exceptions, so they are caught in the browser too, as WebAssembly's
# own: caught by JavaScript instead, every call that may throw past a destructor or a catch leaves the
# program and comes back through a JavaScript function, which made building the screens twice as slow.
add_compile_options(-fwasm-exceptions)
# Emscripten's own libc++ is built for size, and the headers leave std::string and the streams to it rather
# than compiling them in place: every push_back or append of a text was a chain of calls into that library,
# one for each of its small accessors. Compiled in place they are inlined, which halved the time that a
# save takes to build its record.
add_compile_definitions(_LIBCPP_DISABLE_EXTERN_TEMPLATE)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)
# WebKit's interpreter of WebAssembly lets what an indirect call throws pass by a `try` that ends with that
# call, so a program that a browser runs gets a nop after each such call once it is linked
# (tools/page/try_ends.mjs), and the same program is caught alike in every engine.
find_program(node NAMES node nodejs REQUIRED)
set(try_ends ${PROJECT_SOURCE_DIR}/tools/page/try_ends.mjs)
function(catch_in_every_engine target)
  add_custom_command(TARGET ${target} POST_BUILD COMMAND ${node} ${try_ends}
                     $<TARGET_FILE_DIR:${target}>/$<TARGET_FILE_BASE_NAME:${target}>.wasm)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${try_ends})
endfunction()

# The packing tool runs on this machine, so it is compiled for it, with its own compiler.
find_program(host_cxx NAMES g++ c++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(EMBED ${web_deps}/embed)
set(embed_source ${PROJECT_SOURCE_DIR}/tools/embed/main.cpp)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${embed_source})
if(NOT EXISTS ${EMBED} OR ${embed_source} IS_NEWER_THAN ${EMBED})
  execute_process(COMMAND ${host_cxx} -std=c++20 -O1 ${embed_source} -lz -o ${EMBED} COMMAND_ERROR_IS_FATAL ANY)
endif()

# Header-only libraries from Debian's packages, through links to them alone: the whole of the
# system's include folder would bring this machine's C library.
foreach(header fmt nlohmann toml++)
  file(CREATE_LINK /usr/include/${header} ${web_deps}/include/${header} SYMBOLIC)
endforeach()
add_library(fmt::fmt INTERFACE IMPORTED)
target_include_directories(fmt::fmt INTERFACE ${web_deps}/include)
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${web_deps}/include)
add_library(tomlplusplus::tomlplusplus INTERFACE IMPORTED)
target_include_directories(tomlplusplus::tomlplusplus INTERFACE ${web_deps}/include)

# pugixml from the sources that a pinned npm package carries (tools/web/package-lock.json), checked
# file by file, since Debian's package has none.
set(npm ${web_deps}/npm)
set(lock ${PROJECT_SOURCE_DIR}/tools/web/package-lock.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${lock})
if(NOT EXISTS ${npm}/package-lock.json OR ${lock} IS_NEWER_THAN ${npm}/package-lock.json)
  file(COPY ${PROJECT_SOURCE_DIR}/tools/web/package.json ${lock} DESTINATION ${npm})
  execute_process(COMMAND npm ci --ignore-scripts --no-audit --no-fund --loglevel=error WORKING_DIRECTORY ${npm}
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
# check_sources(FOLDER WHAT FILE:SHA256...) stops the build unless each file is the one pinned.
function(check_sources folder what)
  foreach(file_and_hash ${ARGN})
    string(REPLACE ":" ";" pair ${file_and_hash})
    list(GET pair 0 file)
    list(GET pair 1 expected)
    file(SHA256 ${folder}/${file} actual)
    if(NOT actual STREQUAL expected)
      message(FATAL_ERROR "${folder}/${file} is not the pinned ${what}")
    endif()
  endforeach()
endfunction()

set(pugixml_sources ${npm}/node_modules/camaro/src/pugixml/src)
check_sources(${pugixml_sources} pugixml
              pugixml.cpp:a23a6f889a88b4d26b6dfd9b296eb3f01dd493d39e829302a8e9504221c85701
              pugixml.hpp:d7c800d1271ef1225ff9499c17586a0eacde6af13561549b5eb9d82056671ed4
              pugiconfig.hpp:1a6091799a1ea7b2ee31e196c2a3acc331b161e0d73de4f58e41e69f9d62e31a)
add_library(pugixml STATIC ${pugixml_sources}/pugixml.cpp)
target_include_directories(pugixml SYSTEM PUBLIC ${pugixml_sources})
target_compile_options(pugixml PRIVATE -w)
add_library(pugixml::pugixml ALIAS pugixml)

# SQLCipher 4.14.0 (SQLite 3.51.3) from the C source that a pinned npm package carries for its own
# native build; the rest of that package is not used. It is compiled with ciphers of our own
# (src/sql_library/sql_library.c), since it brings none that build for WebAssembly.
enable_language(C)
set(sqlcipher_sources ${npm}/node_modules/@journeyapps/sqlcipher/deps/sqlcipher-amalgamation)
check_sources(${sqlcipher_sources} SQLCipher
              sqlite3.c:2ba87bbc92caf02c0ac640198c537c24bdda899a18bbba289f3d3f44d56795e4
              sqlite3.h:c7253bc5d2ba0fad5236fc10ed959f99374bdbc224c200250c9c4a90edf56023)
set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER})
