# Building blocks shared by every area.
#
# An area is an OBJECT library. Platform areas are assembled into libtalvoplatform.so (one copy of the
# process-wide state for host and plug-in alike); host/form_classes into libtalvohostforms.so; library areas into
# libtalvoprint.so and, from the same objects, the static talvoprint_static that the tests link.

set(TALVO_QT_LIBS Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport SQLite::SQLite3 PostgreSQL::PostgreSQL)

# Precompiled headers. Parsing the Qt and standard headers is more than half of a unit's compile time, so
# nearly every target precompiles the ones most units include, once per set of compile flags: the first
# target of a flavour (below) builds the header and the others of that flavour reuse it, as a header
# built with other flags (visibility, optimisation) would not apply or, worse, change the objects.
option(TALVO_PCH "Precompile the widely included Qt and standard headers" ON)
set(TALVO_PCH_HEADERS
  <QByteArray> <QDate> <QDateTime> <QHash> <QObject> <QSet> <QString> <QStringList> <QVariant> <QVector>
  <algorithm> <functional> <map> <memory> <optional> <string> <utility> <vector>)

# talvo_pch(target flavour [headers...]): target uses the precompiled headers of its flavour.
function(talvo_pch target flavour)
  if(NOT TALVO_PCH)
    return()
  endif()
  get_property(owner GLOBAL PROPERTY TALVO_PCH_OWNER_${flavour})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${TALVO_PCH_HEADERS} ${ARGN})
    set_property(GLOBAL PROPERTY TALVO_PCH_OWNER_${flavour} ${target})
  endif()
endfunction()

function(_talvo_part kind name)
  add_library(${name} OBJECT ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${TALVO_QT_LIBS})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  set_property(GLOBAL APPEND PROPERTY TALVO_${kind}_PARTS ${name})
  if(NOT kind MATCHES "^LIBRARY")
    talvo_pch(${name} platform)
  endif()
endfunction()

# talvo_platform_part(name sources...): a piece of libtalvoplatform.so
function(talvo_platform_part name)
  _talvo_part(PLATFORM ${name} ${ARGN})
endfunction()

# talvo_hostforms_part(name sources...): a piece of libtalvohostforms.so (classes host and library share)
function(talvo_hostforms_part name)
  _talvo_part(HOSTFORMS ${name} ${ARGN})
endfunction()

# A library that defines unique symbols (inline and template static data) is never unloaded, so a host
# that frees and loads it again would get the first load back; the library's objects define none.
set(TALVO_UNLOADABLE -fno-gnu-unique)

# The library exports its entry points (marked default in the source) and nothing else: the host binds
# only those, and fewer dynamic symbols make a faster load.
function(_talvo_library_objects name)
  target_compile_options(${name} PRIVATE ${TALVO_UNLOADABLE})
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  talvo_pch(${name} library)
endfunction()

# talvo_library_part(name sources...): a piece of libtalvoprint.so
function(talvo_library_part name)
  _talvo_part(LIBRARY ${name} ${ARGN})
  _talvo_library_objects(${name})
endfunction()

# talvo_library_registered_part(name sources...): a piece of libtalvoprint.so that nothing calls by name,
# found only through the linker section its lines fill (the banks). The static library hands its objects
# to every program that links it, as the program's own: an archive member that no symbol pulls in would
# be left out.
function(talvo_library_registered_part name)
  _talvo_part(LIBRARY_REGISTERED ${name} ${ARGN})
  _talvo_library_objects(${name})
endfunction()

# talvo_library_main(name sources...): the load and unload of libtalvoprint.so; linked after every other
# object of the library (and left out of talvoprint_static, whose tests run the load themselves).
function(talvo_library_main name)
  _talvo_part(LIBRARY_MAIN ${name} ${ARGN})
  _talvo_library_objects(${name})
endfunction()

function(_talvo_objects out kind)
  get_property(parts GLOBAL PROPERTY TALVO_${kind}_PARTS)
  set(objs)
  foreach(p IN LISTS parts)
    list(APPEND objs $<TARGET_OBJECTS:${p}>)
  endforeach()
  set(${out} ${objs} PARENT_SCOPE)
endfunction()

function(talvo_assemble)
  _talvo_objects(platform_objs PLATFORM)
  _talvo_objects(hostforms_objs HOSTFORMS)
  _talvo_objects(library_objs LIBRARY)
  _talvo_objects(library_main_objs LIBRARY_MAIN)
  _talvo_objects(library_registered_objs LIBRARY_REGISTERED)
  # Written only when its text changes: a reconfigure must not make the assemblies stale.
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/talvo_empty.cpp CONTENT "// keeps empty assemblies linkable\n")

  add_library(talvoplatform SHARED ${PROJECT_BINARY_DIR}/talvo_empty.cpp ${platform_objs})
  target_include_directories(talvoplatform PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(talvoplatform PUBLIC ${TALVO_QT_LIBS} ${CMAKE_DL_LIBS} PRIVATE Cups::Cups)

  add_library(talvohostforms SHARED ${PROJECT_BINARY_DIR}/talvo_empty.cpp ${hostforms_objs})
  target_link_libraries(talvohostforms PUBLIC talvoplatform)

  add_library(talvoprint_static STATIC ${PROJECT_BINARY_DIR}/talvo_empty.cpp ${library_objs})
  target_sources(talvoprint_static INTERFACE ${library_registered_objs})
  target_link_libraries(talvoprint_static PUBLIC talvohostforms talvoplatform)

  add_library(talvoprint SHARED ${PROJECT_BINARY_DIR}/talvo_empty.cpp ${library_objs} ${library_registered_objs}
                                ${library_main_objs})
  target_compile_options(talvoprint PRIVATE ${TALVO_UNLOADABLE})
  target_link_libraries(talvoprint PUBLIC talvohostforms talvoplatform)
  target_link_options(talvoprint PRIVATE -Wl,--no-undefined)
endfunction()

option(TALVO_UNITY_TESTS "Compile the test programs in batches of units" ON)
set(TALVO_UNITY_BATCH_SIZE 8 CACHE STRING "Test units compiled together in one batch")
# talvo_test_program(name): the compile of a GoogleTest program and its registration, suite by suite.
include(${CMAKE_CURRENT_LIST_DIR}/TalvoTestGroups.cmake)
function(talvo_test_program name)
  # Test code is mostly assertions and fixtures, which compile much faster unoptimised and run a small
  # part of the tests' time; the library's own objects keep their optimisation. A warning is an error:
  # the tests build clean, and a check whose else binds to the wrong if never passes unnoticed.
  target_compile_options(${name} PRIVATE -Wall -Wextra -Werror $<$<CONFIG:RelWithDebInfo,Release>:-O0>)
  # No test declares a meta-object class: no moc run.
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  cmake_parse_arguments(P "SERVER" "" "" ${ARGN})
  # A precompiled header is used only with the definitions it was made with: the programs of a folder's
  # server share one of their own, as they share the folder's server.
  if(P_SERVER)
    file(RELATIVE_PATH folder ${PROJECT_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR})
    string(MAKE_C_IDENTIFIER "test_${folder}" flavour)
    talvo_pch(${name} ${flavour} <gtest/gtest.h>)
    target_compile_definitions(${name} PRIVATE TALVO_PG_FOLDER="${CMAKE_CURRENT_BINARY_DIR}/pgtest")
  else()
    talvo_pch(${name} test <gtest/gtest.h>)
  endif()
  # Test units share most of their headers and the code made from them (fixtures, assertions on the same
  # types): compiled a batch to a unit, each is parsed and emitted once per batch instead of once per file.
  if(TALVO_UNITY_TESTS)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${TALVO_UNITY_BATCH_SIZE})
    # A batch includes its units as headers, and a fixture of one unit's anonymous namespace would be
    # reported as one a header's type depends on.
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
  target_compile_definitions(${name} PRIVATE TALVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             TALVO_BINARY_DIR="${PROJECT_BINARY_DIR}")
  set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(P_SERVER)
    talvo_pg_server()
    file(RELATIVE_PATH folder ${PROJECT_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR})
    string(MAKE_C_IDENTIFIER "pg_${folder}" fixture)
    list(APPEND properties FIXTURES_REQUIRED ${fixture})
  endif()
  talvo_test_groups(${name} PROPERTIES ${properties})
endfunction()

# The private PostgreSQL server (tools/pg-server) of the test programs of one folder that are registered
# with SERVER: CTest starts it before the first of their tests and stops it after the last, also when only
# that folder's tests run. Its clients read TALVO_PG_FOLDER/conninfo.
function(talvo_pg_server)
  get_property(done DIRECTORY PROPERTY TALVO_PG_SERVER)
  if(done)
    return()
  endif()
  set_property(DIRECTORY PROPERTY TALVO_PG_SERVER ON)
  file(RELATIVE_PATH folder ${PROJECT_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR})
  string(MAKE_C_IDENTIFIER "pg_${folder}" fixture)
  set(server ${PROJECT_SOURCE_DIR}/tools/pg-server)
  add_test(NAME ${fixture}_start COMMAND ${server} start ${CMAKE_CURRENT_BINARY_DIR}/pgtest)
  set_tests_properties(${fixture}_start PROPERTIES FIXTURES_SETUP ${fixture})
  add_test(NAME ${fixture}_stop COMMAND ${server} stop ${CMAKE_CURRENT_BINARY_DIR}/pgtest)
  set_tests_properties(${fixture}_stop PROPERTIES FIXTURES_CLEANUP ${fixture})
endfunction()

# talvo_test(name sources... [LIBS libs...] [SERVER]): one GoogleTest executable linked against the static
# library; SERVER: its tests use the test run's PostgreSQL server.
function(talvo_test name)
  cmake_parse_arguments(T "SERVER" "" "LIBS" ${ARGN})
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE talvoprint_static GTest::gtest GTest::gmock GTest::gtest_main ${T_LIBS})
  if(T_SERVER)
    talvo_test_program(${name} SERVER)
  else()
    talvo_test_program(${name})
  endif()
endfunction()
