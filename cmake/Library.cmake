include(CheckIPOSupported)
if(NOT ORVALIS_SANITIZE)
  check_ipo_supported(RESULT ORVALIS_LTO LANGUAGES CXX)
endif()

# Compiles a target as code that lives in a host's process: nothing is visible unless it says so,
# and calls between exported routines bind inside the library, where they can be inlined.
function(orvalis_compile_as_guest target)
  target_compile_options(${target} PRIVATE
    -fvisibility=hidden -fvisibility-inlines-hidden -fno-semantic-interposition
    -fno-threadsafe-statics -fno-math-errno)
  if(ORVALIS_LTO)
    set_target_properties(${target} PROPERTIES INTERPROCEDURAL_OPTIMIZATION ON)
  endif()
endfunction()

# Writes a linker script that exports the symbols listed in a file, and nothing else.
function(orvalis_write_version_script symbol_list script)
  file(STRINGS ${symbol_list} symbols REGEX "^[^#]")
  list(JOIN symbols ";\n    " symbols)
  file(CONFIGURE OUTPUT ${script} CONTENT "{\n  global:\n    ${symbols};\n  local: *;\n};\n")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${symbol_list})
endfunction()

# orvalis_add_library(<name> [STAND_IN] SOURCES <file>... [LINK <library>...])
#
# Builds lib<name>.so, which exports the symbols of exports.txt in the calling folder, and names it
# Orvalis::<name> as the installed package does. The target <name>_objects holds the same code for
# tests that reach inside. STAND_IN marks a library that takes the place of something a real host
# brings.
function(orvalis_add_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "STAND_IN" "" "SOURCES;LINK")
  set(symbol_list ${CMAKE_CURRENT_SOURCE_DIR}/exports.txt)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}.map)
  orvalis_write_version_script(${symbol_list} ${script})

  add_library(${name}_objects OBJECT ${arg_SOURCES})
  target_link_libraries(${name}_objects PUBLIC support ${arg_LINK})
  orvalis_compile_as_guest(${name}_objects)

  add_library(${name} SHARED)
  target_link_libraries(${name} PRIVATE ${name}_objects)
  target_include_directories(${name} INTERFACE $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>)
  orvalis_compile_as_guest(${name})
  # Only functions bind symbolically: a host that links against a shared block must share it.
  target_link_options(${name} PRIVATE LINKER:-Bsymbolic-functions LINKER:--version-script=${script})
  if(NOT ORVALIS_SANITIZE)
    target_link_options(${name} PRIVATE LINKER:--no-undefined)
  endif()
  set_target_properties(${name} PROPERTIES
    LINK_DEPENDS ${script} SYMBOL_LIST ${symbol_list}
    BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "$ORIGIN")

  add_library(Orvalis::${name} ALIAS ${name})

  # A real host brings its own stand-ins and finds them by their plain names (libbrevan needs
  # "libspeciesdb.so"), so only the libraries carry the version of their interface in their names.
  if(arg_STAND_IN)
    set_property(GLOBAL APPEND PROPERTY ORVALIS_STAND_INS ${name})
  else()
    set_target_properties(${name} PROPERTIES
      VERSION ${Orvalis_VERSION} SOVERSION ${Orvalis_VERSION_MAJOR})
    set_property(GLOBAL APPEND PROPERTY ORVALIS_LIBRARIES ${name})
  endif()
endfunction()

# Links shared libraries whether or not the target names one of their symbols: the libraries find
# a host's operations by name, which the linker cannot see.
function(orvalis_link_always target)
  target_link_options(${target} PRIVATE LINKER:--no-as-needed)
  target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()
