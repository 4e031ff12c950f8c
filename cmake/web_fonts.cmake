# web_fonts cuts the game's two fonts to the characters of its texts, for the web build, into
# WEB_FONTS_DIR: small WOFF2 files for what the game shows, the whole fonts for what players type, and
# fonts.css and fonts.json that name them (tools/web_fonts.py). It needs the [web] packages, so only a
# target that asks for it builds it.
set(WEB_FONTS_DIR ${CMAKE_BINARY_DIR}/web/fonts CACHE PATH "Where the web build's fonts go")
# Cutting the whole fonts takes a minute, so the cuts are kept for every build folder of this user, as
# ccache keeps objects; empty keeps them in this build folder only.
if(DEFINED ENV{XDG_CACHE_HOME})
  set(user_cache $ENV{XDG_CACHE_HOME})
else()
  set(user_cache $ENV{HOME}/.cache)
endif()
set(WEB_FONTS_CACHE ${user_cache}/shiokaze/web-fonts CACHE PATH "Where the cut fonts are kept for other build folders")
set(web_fonts_cache)
if(WEB_FONTS_CACHE)
  set(web_fonts_cache --cache ${WEB_FONTS_CACHE})
endif()

set(web_fonts_tool ${PROJECT_SOURCE_DIR}/tools/web_fonts.py)
file(GLOB_RECURSE web_font_texts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/layout/*
     ${PROJECT_SOURCE_DIR}/assets/pictures/* ${PROJECT_SOURCE_DIR}/content/* ${PROJECT_SOURCE_DIR}/src/*)
# Debian's own Python, which its fontTools and Brotli packages go with.
find_program(DEBIAN_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
add_custom_command(OUTPUT ${WEB_FONTS_DIR}/fonts.css ${WEB_FONTS_DIR}/fonts.json
                   COMMAND ${DEBIAN_PYTHON3} ${web_fonts_tool} --source ${PROJECT_SOURCE_DIR} --out ${WEB_FONTS_DIR}
                           --index ${CMAKE_CURRENT_BINARY_DIR}/web_fonts.json ${web_fonts_cache}
                   DEPENDS ${web_fonts_tool} ${web_font_texts} ${PROJECT_SOURCE_DIR}/settings.toml
                   COMMENT "Cutting the fonts for the web build" VERBATIM)
add_custom_target(web_fonts DEPENDS ${WEB_FONTS_DIR}/fonts.css ${WEB_FONTS_DIR}/fonts.json)
