# What `cmake --install` gives, in two components: "libraries" (with headers, data, the CMake
# package and the pkg-config modules) and "stand_ins", which only a process without a real host
# needs, with the example host's two helpers and the test fluids they carry.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/Orvalis)
set(pkg_config_folder ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
set(data_folder ${CMAKE_INSTALL_DATADIR}/orvalis)

function(orvalis_install_targets component)
  install(TARGETS ${ARGN} EXPORT ${component}
          LIBRARY COMPONENT ${component} ARCHIVE COMPONENT ${component}
          INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  install(EXPORT ${component} NAMESPACE Orvalis:: DESTINATION ${package_folder}
          COMPONENT ${component})
endfunction()

# orvalis_install_pkg_config(<module> <component> <description> <linker argument>...)
#
# The module finds the installed tree from where it lies, so the tree may be moved. Its Libs
# put the libraries' folder on the program's run path. Written through the module's own folder,
# that path fails once the development files are gone, so the pages build a program with
# `pkg-config --define-prefix`: pkg-config then takes for `prefix` the folder two above the module,
# named without going through it, and every other path is written from `prefix`. For a program
# built without that flag, the run path also names the library folder where `cmake --install`
# put it, which only the install knows.
function(orvalis_install_pkg_config module component description)
  get_filename_component(base /${pkg_config_folder}/../.. ABSOLUTE)
  file(RELATIVE_PATH libdir ${base} /${CMAKE_INSTALL_LIBDIR})
  file(RELATIVE_PATH includedir ${base} /${CMAKE_INSTALL_INCLUDEDIR})
  list(JOIN ARGN " " libraries)
  set(template ${PROJECT_BINARY_DIR}/pkgconfig/${module}.pc.in)
  set(file ${PROJECT_BINARY_DIR}/pkgconfig/${module}.pc)
  file(CONFIGURE OUTPUT ${template} @ONLY CONTENT [[
prefix=${pcfiledir}/../..
libdir=${prefix}/@libdir@
includedir=${prefix}/@includedir@

Name: @module@
Description: @description@
Version: @PROJECT_VERSION@
Cflags: -I${includedir}
Libs: -L${libdir} -Wl,-rpath,${libdir} -Wl,-rpath,%installed_libdir% @libraries@
]])
  install(CODE "
    file(READ [[${template}]] text)
    string(REPLACE %installed_libdir% \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}\"
           text \"\${text}\")
    file(WRITE [[${file}]] \"\${text}\")
    file(INSTALL [[${file}]] DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${pkg_config_folder}\")
  " COMPONENT ${component})
endfunction()

get_property(libraries GLOBAL PROPERTY ORVALIS_LIBRARIES)
get_property(stand_ins GLOBAL PROPERTY ORVALIS_STAND_INS)
orvalis_install_targets(libraries ${libraries})
orvalis_install_targets(stand_ins ${stand_ins} stand_ins fluid_library mesh_maker)

install(DIRECTORY include/orvalis TYPE INCLUDE COMPONENT libraries)
install(DIRECTORY data/Brevan DESTINATION ${data_folder} COMPONENT libraries)
install(DIRECTORY ${PROJECT_BINARY_DIR}/data/Brevan DESTINATION ${data_folder} COMPONENT stand_ins)
install(DIRECTORY data/velquor DESTINATION ${data_folder} COMPONENT stand_ins)

orvalis_install_pkg_config(orvalis-velquor libraries
  "Peng-Robinson fluids and mixtures, with phase equilibrium" -lvelquor)
orvalis_install_pkg_config(orvalis-brevan libraries
  "Ideal-gas mixtures, and water and steam after IFC-67" -lbrevan)
orvalis_install_pkg_config(orvalis-gridova libraries
  "Look-up tables of a host's property models on triangle meshes" -lgridova)
orvalis_install_pkg_config(orvalis-ovunix libraries
  "Configuration, folder walk and platform identifier" -lovunix)
# The libraries find the stand-ins' operations by name, so the program must list them although it
# names none of their symbols.
list(TRANSFORM stand_ins PREPEND -l OUTPUT_VARIABLE stand_in_flags)
orvalis_install_pkg_config(orvalis-stand-ins stand_ins
  "What a real host brings: data folders, IF97 water, species database, property model"
  -Wl,--push-state,--no-as-needed ${stand_in_flags} -Wl,--pop-state)

configure_package_config_file(cmake/OrvalisConfig.cmake.in OrvalisConfig.cmake
                              INSTALL_DESTINATION ${package_folder} PATH_VARS data_folder)
write_basic_package_version_file(OrvalisConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/OrvalisConfig.cmake
              ${PROJECT_BINARY_DIR}/OrvalisConfigVersion.cmake
        DESTINATION ${package_folder} COMPONENT libraries)
