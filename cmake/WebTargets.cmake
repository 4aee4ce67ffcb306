# The browser build's programs, from the same objects as the desktop's:
#   index.html/.js/.wasm: the page; its data in two downloads that the page
#     puts under /assets: what the title needs (index.data, its files listed
#     in index.json), fetched with the page, and the rest (index.rest.data
#     and .json) after the title's first frame (web/packages.py splits them);
#     the saves live in IndexedDB.
#   curbside-node.js: the same game under node on the real file system, for
#     the headless driver scripts (build-web/curbside-node runs it).
set(web_common -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=1048576
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -lidbfs.js -sFORCE_FILESYSTEM=1)

# The two downloads, made anew when an asset changes. "Main", the game's
# first scene, is the one the title's download is made for.
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set(web_downloads ${CMAKE_BINARY_DIR}/index.data ${CMAKE_BINARY_DIR}/index.json ${CMAKE_BINARY_DIR}/index.rest.data
  ${CMAKE_BINARY_DIR}/index.rest.json ${CMAKE_BINARY_DIR}/wqy-microhei-title.ttf)
add_custom_command(OUTPUT ${web_downloads}
  COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/web/packages.py ${CMAKE_SOURCE_DIR}/assets Main
    ${CMAKE_BINARY_DIR}/index ${CMAKE_BINARY_DIR}/index.rest ${CMAKE_BINARY_DIR}/wqy-microhei-title.ttf
  DEPENDS ${CMAKE_SOURCE_DIR}/web/packages.py ${web_assets}
  COMMENT "Splitting the assets into the page's two downloads")
add_custom_target(web_downloads ALL DEPENDS ${web_downloads})

set_target_properties(curbside PROPERTIES OUTPUT_NAME index SUFFIX ".html")
# The game asks WebGL2 for no extension, so none is switched on at start-up.
target_link_options(curbside PRIVATE ${web_common} -sENVIRONMENT=web -sEXIT_RUNTIME=0
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0 -sMINIFY_HTML=0 --shell-file ${CMAKE_SOURCE_DIR}/web/shell.html
  --pre-js ${CMAKE_SOURCE_DIR}/web/page.js -sEXPORTED_RUNTIME_METHODS=FS,ccall)
set_property(TARGET curbside APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/shell.html
  ${CMAKE_SOURCE_DIR}/web/page.js)

add_executable(curbside-node src/app/main.cpp)
target_link_libraries(curbside-node PRIVATE curbside_lib)
target_link_options(curbside-node PRIVATE ${web_common} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
  --pre-js ${CMAKE_SOURCE_DIR}/web/node.js)
set_property(TARGET curbside-node APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/node.js)
configure_file(web/curbside-node.in ${CMAKE_BINARY_DIR}/curbside-node @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The floor page for the start-up benchmark (bench/web/startup.py), on a page
# of its own (the game's page fetches the game's files from its first line).
add_executable(floor bench/web/floor.cpp)
target_link_libraries(floor PRIVATE curbside_frontend_deps)
set_target_properties(floor PROPERTIES SUFFIX ".html")
target_link_options(floor PRIVATE -sMINIFY_HTML=0 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sENVIRONMENT=web
  --shell-file ${CMAKE_SOURCE_DIR}/bench/web/floor-shell.html --pre-js ${CMAKE_SOURCE_DIR}/bench/web/floor.js)
set_property(TARGET floor APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/bench/web/floor-shell.html
  ${CMAKE_SOURCE_DIR}/bench/web/floor.js)
