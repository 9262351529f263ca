# The installed package, found with find_package(Zel).

include(CMakePackageConfigHelpers)

set(package_folder "${CMAKE_INSTALL_LIBDIR}/cmake/Zel")
install(EXPORT ZelTargets NAMESPACE Zel:: FILE ZelConfig.cmake DESTINATION "${package_folder}")
write_basic_package_version_file(ZelConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/ZelConfigVersion.cmake" DESTINATION "${package_folder}")
