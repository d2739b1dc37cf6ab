# Every target of ours links morlune_defaults: the same strict, clean warning set, and the
# hardening and sanitizer flags of the build flavour.
add_library(morlune_warnings INTERFACE)
target_compile_options(morlune_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow)

add_library(morlune_defaults INTERFACE)
target_link_libraries(morlune_defaults INTERFACE morlune_warnings morlune_hardening
                                                 morlune_sanitizers)
