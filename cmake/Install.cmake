# What `cmake --install` gives, in two components: "libraries" (with headers, data and the CMake
# package) and "stand_ins", which only a process without a real host needs.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/Orvalis)
set(data_folder ${CMAKE_INSTALL_DATADIR}/orvalis)

function(orvalis_install_targets list_property component)
  get_property(targets GLOBAL PROPERTY ${list_property})
  install(TARGETS ${targets} EXPORT ${component}
          LIBRARY COMPONENT ${component} INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  install(EXPORT ${component} NAMESPACE Orvalis:: DESTINATION ${package_folder}
          COMPONENT ${component})
endfunction()

orvalis_install_targets(ORVALIS_LIBRARIES libraries)
orvalis_install_targets(ORVALIS_STAND_INS stand_ins)

install(DIRECTORY include/orvalis TYPE INCLUDE COMPONENT libraries)
install(DIRECTORY data/Brevan DESTINATION ${data_folder} COMPONENT libraries)
install(DIRECTORY ${PROJECT_BINARY_DIR}/data/Brevan DESTINATION ${data_folder} COMPONENT stand_ins)

get_property(stand_in_targets GLOBAL PROPERTY ORVALIS_STAND_INS)
list(TRANSFORM stand_in_targets PREPEND Orvalis::)
configure_package_config_file(cmake/OrvalisConfig.cmake.in OrvalisConfig.cmake
                              INSTALL_DESTINATION ${package_folder} PATH_VARS data_folder)
write_basic_package_version_file(OrvalisConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/OrvalisConfig.cmake
              ${PROJECT_BINARY_DIR}/OrvalisConfigVersion.cmake
        DESTINATION ${package_folder} COMPONENT libraries)
