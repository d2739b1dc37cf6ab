# Optimised builds carry the usual hardening of a distributed program: position-independent
# executables, full RELRO, stack protector and fortified library calls. The flags sit on an
# interface target, so a target or a toolchain that cannot take them does without.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_library(morlune_hardening INTERFACE)
set(morlune_optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
if(NOT MORLUNE_SANITIZE AND NOT EMSCRIPTEN)
  target_compile_options(morlune_hardening INTERFACE
    "$<${morlune_optimised}:-fstack-protector-strong>"
    "$<${morlune_optimised}:-D_FORTIFY_SOURCE=2>")
  if(WIN32)
    # A Windows program has no RELRO; linking with the flag brings in the stack protector's
    # runtime.
    target_link_options(morlune_hardening INTERFACE
      "$<${morlune_optimised}:-fstack-protector-strong>")
  else()
    target_link_options(morlune_hardening INTERFACE "$<${morlune_optimised}:LINKER:-z,relro,-z,now>")
  endif()
endif()
