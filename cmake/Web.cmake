# The browser build (emscripten, WebAssembly + WebGL 2). Everything the page reads lives under
# ZEDAVAVO_WEB_ASSETS in the page's file system: fonts, sounds, level files and the baked sprites, packed
# next to the wasm by the web app target (app/web). No sanitizers and no benchmarks there.
set(ZEDAVAVO_WEB_ASSETS "/assets")
set(ZEDAVAVO_BAKED_SPRITE_DIR "${ZEDAVAVO_WEB_ASSETS}/sprites")
set(ZEDAVAVO_FONT_DIR "${ZEDAVAVO_WEB_ASSETS}/fonts" CACHE PATH "" FORCE)
set(ZEDAVAVO_BAKED_FONT_DIR "${ZEDAVAVO_WEB_ASSETS}/fonts")
set(ZEDAVAVO_SANITIZE OFF CACHE BOOL "" FORCE)
set(ZEDAVAVO_BENCH OFF CACHE BOOL "" FORCE)
# The native stage's build tree: the sounds and baked sprites come from there.
set(ZEDAVAVO_NATIVE_DIR "${CMAKE_SOURCE_DIR}/build/web-native" CACHE PATH "The native build with sounds and sprites")
# WebAssembly's own exceptions, not emscripten's JavaScript ones: those route every call that may unwind
# through a JavaScript trampoline, which made reading the level files in the browser 2.5 times as slow.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
