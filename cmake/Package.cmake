# The installed package, for find_package(Lumetric) and for pkg-config.

include(CMakePackageConfigHelpers)

set(packageDirectory ${CMAKE_INSTALL_LIBDIR}/cmake/Lumetric)

install(EXPORT LumetricTargets NAMESPACE Lumetric:: DESTINATION ${packageDirectory})
write_basic_package_version_file(LumetricConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/LumetricConfig.cmake ${PROJECT_BINARY_DIR}/LumetricConfigVersion.cmake
        DESTINATION ${packageDirectory})

# Paths are relative to the .pc file, so that the package can be installed under any prefix.
file(RELATIVE_PATH pkgConfigToHeaders
     ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/lumetric.pc.in lumetric.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/lumetric.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
