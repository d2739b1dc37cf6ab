# The sanitized build instruments every target of ours that links this, so a fault anywhere
# fails the tests.
add_library(morlune_sanitizers INTERFACE)
if(MORLUNE_SANITIZE)
  target_compile_options(morlune_sanitizers INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(morlune_sanitizers INTERFACE -fsanitize=address,undefined)
endif()
