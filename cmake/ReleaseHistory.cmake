# The release history in NEWS is where every package takes its versions and release notes
# from; project(VERSION) is the version being built. The two must name the same newest
# release, or the configure stops here before any package can carry a wrong version.
include_guard(GLOBAL)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(MORLUNE_RELEASE_HISTORY ${PROJECT_SOURCE_DIR}/NEWS)
set(MORLUNE_PACKAGE_TEXTS ${PROJECT_SOURCE_DIR}/packaging/package_texts.py)

set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${MORLUNE_RELEASE_HISTORY} ${MORLUNE_PACKAGE_TEXTS})
execute_process(
  COMMAND ${Python3_EXECUTABLE} ${MORLUNE_PACKAGE_TEXTS} newest-version ${MORLUNE_RELEASE_HISTORY}
  OUTPUT_VARIABLE MORLUNE_NEWEST_RELEASE OUTPUT_STRIP_TRAILING_WHITESPACE
  ERROR_VARIABLE history_error
  RESULT_VARIABLE history_result)
if(NOT history_result EQUAL 0)
  message(FATAL_ERROR "The release history cannot be read:\n${history_error}")
endif()
if(NOT MORLUNE_NEWEST_RELEASE STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "The newest release in NEWS is ${MORLUNE_NEWEST_RELEASE}, but "
                      "project(VERSION) in CMakeLists.txt is ${PROJECT_VERSION}: add the "
                      "release to NEWS, or set the version it names.")
endif()
