# GoogleTest and GoogleMock: the installed ones, or built for the target from the sources in
# ZEL_GTEST_SOURCE_DIR when cross-compiling.

set(ZEL_GTEST_SOURCE_DIR "" CACHE PATH "GoogleTest's sources, to build it for the target")

if(NOT ZEL_GTEST_SOURCE_DIR)
    find_package(GTest REQUIRED)
    return()
endif()

set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory("${ZEL_GTEST_SOURCE_DIR}" "${PROJECT_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
# Its own CMake list names them GTest::gtest, GTest::gmock and so on, as the installed package does.
set_target_properties(gtest gtest_main gmock gmock_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
