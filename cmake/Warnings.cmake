# Every target of ours links morlune_defaults: the same strict, clean warning set, the
# hardening and sanitizer flags of the build flavour, and in the browser build no type tables.
add_library(morlune_warnings INTERFACE)
target_compile_options(morlune_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow)

add_library(morlune_defaults INTERFACE)
target_link_libraries(morlune_defaults INTERFACE morlune_warnings morlune_hardening
                                                 morlune_sanitizers)
if(EMSCRIPTEN)
  # Nothing of ours asks an object its type, and the page's program is smaller without the
  # tables (ui/web/CMakeLists.txt). All or none: a class compiled with them needs its base's.
  target_compile_options(morlune_defaults INTERFACE -fno-rtti)
endif()
