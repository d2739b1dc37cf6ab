# What the test programs are built with: GoogleTest, and its header precompiled once for the
# whole build. The header takes longer to read than most test files take to compile, and
# every test file opens with it. A precompiled header serves only files compiled with the same
# code options and the same macros as it was: so it is made by a program that does nothing,
# compiled as the test programs are, once for those built without Qt (morlune_test_program)
# and once for those built with it (morlune_qt_test_program), whose code is
# position-independent. Qt's test macros differ from folder to folder, so that copy is made
# without them. -Winvalid-pch reports a file a copy cannot serve, which would otherwise only
# cost time.
#
# The sanitized build optimises the program lightly, as its long sweeps spend their time there;
# the test files themselves, mostly checks, are compiled unoptimised, in half the time.
if(CMAKE_CROSSCOMPILING)
  # A cross build compiles GoogleTest from Debian's sources for the target.
  set(MORLUNE_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources for cross builds")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(${MORLUNE_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # GoogleTest 1.11 and later name their targets GTest::gtest themselves.
  if(NOT TARGET GTest::gtest)
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
  if(EMSCRIPTEN)
    # Under Node a test program has 16 MB of memory unless it may grow; the surface's tests
    # draw boards at three times their size. Every test program links GoogleTest.
    # A test program's code is optimised as it was compiled; linking it at -O1 leaves out
    # Binaryen's whole-program passes, which shrink the download a page needs and make a
    # test's link take some fifteen seconds of processor time instead of half of one, with
    # the tests running as fast.
    target_link_options(gtest INTERFACE -sALLOW_MEMORY_GROWTH=1 -O1)
  endif()
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

set(morlune_test_header_source ${PROJECT_SOURCE_DIR}/tests/support/TestHeader.cpp)

function(morlune_test_compile_options target)
  target_compile_options(${target} PRIVATE -Winvalid-pch $<$<BOOL:${MORLUNE_SANITIZE}>:-O0>)
endfunction()

add_executable(morlune_test_header ${morlune_test_header_source})
morlune_test_compile_options(morlune_test_header)
target_precompile_headers(morlune_test_header PRIVATE <gtest/gtest.h>)
target_link_libraries(morlune_test_header PRIVATE GTest::gtest morlune_defaults)

function(morlune_test_program target)
  target_precompile_headers(${target} REUSE_FROM morlune_test_header)
  morlune_test_compile_options(${target})
endfunction()

if(MORLUNE_BUILD_QT)
  find_package(Qt6 REQUIRED COMPONENTS Widgets)
  add_executable(morlune_qt_test_header ${morlune_test_header_source})
  morlune_test_compile_options(morlune_qt_test_header)
  target_precompile_headers(morlune_qt_test_header PRIVATE <gtest/gtest.h>)
  target_link_libraries(morlune_qt_test_header PRIVATE GTest::gtest Qt6::Widgets morlune_defaults)

  function(morlune_qt_test_program target)
    target_precompile_headers(${target} REUSE_FROM morlune_qt_test_header)
    morlune_test_compile_options(${target})
  endfunction()
endif()
