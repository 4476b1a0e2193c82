# The install: `cmake --install build --prefix P` puts the host in P/bin and the library with the
# platform libraries it links in P/lib, each shared library with its versioned soname. Every binary finds
# the others relative to itself ($ORIGIN), in the build folder as in the prefix, so a prefix can be moved
# or copied to another machine whole.

set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

# The version every binary reports, written only when it changes.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/talvo/Version.h
     CONTENT "#pragma once\n#define TALVO_VERSION \"${PROJECT_VERSION}\"\n")

function(talvo_install)
  # In the build folder as in the prefix: lib/ holds them, and the host in host/ finds the library in ../lib.
  foreach(library talvoplatform talvohostforms talvoprint)
    set_target_properties(${library} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
                                                INSTALL_RPATH "$ORIGIN" LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
  endforeach()
  install(TARGETS talvoplatform talvohostforms talvoprint LIBRARY DESTINATION lib NAMELINK_SKIP)
endfunction()

# talvo_install_host(target): the host's install, finding its libraries in ../lib.
function(talvo_install_host target)
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")
  install(TARGETS ${target} RUNTIME DESTINATION bin)
endfunction()
