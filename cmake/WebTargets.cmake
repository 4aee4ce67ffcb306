# The browser build's programs, from the same objects as the desktop's:
#   index.html/.js/.wasm/.data: the page; the assets are preloaded into
#     /assets, the saves live in IndexedDB.
#   curbside-node.js: the same game under node on the real file system, for
#     the headless driver scripts (build-web/curbside-node runs it).
set(web_common -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=1048576
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -lidbfs.js -sFORCE_FILESYSTEM=1)

set_target_properties(curbside PROPERTIES OUTPUT_NAME index SUFFIX ".html")
# The game asks WebGL2 for no extension, so none is switched on at start-up.
target_link_options(curbside PRIVATE ${web_common} -sENVIRONMENT=web -sEXIT_RUNTIME=0
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0 -sMINIFY_HTML=0 --preload-file ${CMAKE_SOURCE_DIR}/assets@/assets --shell-file ${CMAKE_SOURCE_DIR}/web/shell.html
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
