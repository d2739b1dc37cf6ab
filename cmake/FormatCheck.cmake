# The format check: a test that fails when a tracked C++ file is not laid out as .clang-format
# says. Another clang-format release lays some code out differently, so the check insists on
# the one the tree is formatted with.
set(MORLUNE_CLANG_FORMAT_MAJOR 14)
find_program(MORLUNE_CLANG_FORMAT NAMES clang-format-${MORLUNE_CLANG_FORMAT_MAJOR} clang-format)
if(NOT MORLUNE_CLANG_FORMAT)
  message(FATAL_ERROR "The format check needs clang-format ${MORLUNE_CLANG_FORMAT_MAJOR} "
                      "(scripts/lib/install-packages.sh desktop installs it), or configure with -DMORLUNE_CHECK_FORMAT=OFF")
endif()
execute_process(COMMAND ${MORLUNE_CLANG_FORMAT} --version
                OUTPUT_VARIABLE morlune_clang_format_version
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT morlune_clang_format_version MATCHES "version ${MORLUNE_CLANG_FORMAT_MAJOR}\\.")
  message(FATAL_ERROR "${MORLUNE_CLANG_FORMAT} is \"${morlune_clang_format_version}\"; the format "
                      "check needs clang-format ${MORLUNE_CLANG_FORMAT_MAJOR}, or configure with "
                      "-DMORLUNE_CHECK_FORMAT=OFF")
endif()

add_test(NAME FormattingOfTrackedSources COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-format.sh)
set_tests_properties(FormattingOfTrackedSources PROPERTIES
  ENVIRONMENT CLANG_FORMAT=${MORLUNE_CLANG_FORMAT} TIMEOUT 300)
