# The libraries of the browser build: those scripts/web-deps built with
# emscripten into CURBSIDE_WEB_PREFIX, the header-only ones from their Debian
# packages (linked into the same folder), and Recast/Detour from third_party/.
if(NOT CURBSIDE_WEB_PREFIX)
  message(FATAL_ERROR "the browser build needs -DCURBSIDE_WEB_PREFIX=<folder of scripts/web-deps>")
endif()
set(web_lib ${CURBSIDE_WEB_PREFIX}/lib)
# The game's exceptions as WebAssembly's own (every browser the game targets
# has them: Chrome 95, Firefox 100, Safari 15.2, node 17 on): emscripten's
# older JavaScript ones route every call that may throw through JavaScript.
add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions)
# Drawing without a window needs EGL, which the browser has not; SDL is
# linked in, not loaded when first called; WebGL keeps no program binaries.
set(CURBSIDE_WEB_EXCLUDE ".*/src/engine/sdl/(OffscreenBackend|SdlLibrary|ProgramStore)\\.cpp$")

file(GLOB recast_srcs third_party/recastnavigation/Recast/Source/*.cpp third_party/recastnavigation/Detour/Source/*.cpp
  third_party/recastnavigation/DetourCrowd/Source/*.cpp)
add_library(curbside_recast STATIC ${recast_srcs})
target_include_directories(curbside_recast SYSTEM PUBLIC third_party/recastnavigation/Recast/Include
  third_party/recastnavigation/Detour/Include third_party/recastnavigation/DetourCrowd/Include)
target_compile_options(curbside_recast PRIVATE -w)

add_library(curbside_thirdparty INTERFACE)
target_include_directories(curbside_thirdparty SYSTEM INTERFACE ${CURBSIDE_WEB_PREFIX}/include
  ${CURBSIDE_WEB_PREFIX}/include/bullet)
target_compile_definitions(curbside_thirdparty INTERFACE FMT_HEADER_ONLY)
target_link_libraries(curbside_thirdparty INTERFACE curbside_recast ${web_lib}/libBulletDynamics.a
  ${web_lib}/libBulletCollision.a ${web_lib}/libLinearMath.a ${web_lib}/libsqlite3.a)
add_library(curbside_frontend_deps INTERFACE)
target_include_directories(curbside_frontend_deps SYSTEM INTERFACE ${CURBSIDE_WEB_PREFIX}/include/SDL2
  ${CURBSIDE_WEB_PREFIX}/include/freetype2)
target_link_libraries(curbside_frontend_deps INTERFACE ${web_lib}/libfreetype.a ${web_lib}/libSDL2.a)
