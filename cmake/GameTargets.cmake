# Game libraries are OBJECT libraries: every object file reaches the executables, so the
# component types that register themselves from static initialisers are never dropped by
# the linker. Executables link all of them through game_link_all().

set_property(GLOBAL PROPERTY GAME_LIBS "")

# game_library(<name> [RECURSE] [DEPS <targets>...])
# Compiles every .cpp of the calling folder; with RECURSE, of its feature subfolders too.
function(game_library name)
  cmake_parse_arguments(GL "RECURSE" "" "DEPS" ${ARGN})
  if(GL_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  else()
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
  if(sources)
    add_library(${name} OBJECT ${sources})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)  # headers only
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} "${CMAKE_SOURCE_DIR}")
  target_compile_definitions(${name} ${scope} GAME_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")
  if(GL_DEPS)
    target_link_libraries(${name} ${scope} ${GL_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY GAME_LIBS ${name})
endfunction()

function(game_link_all target)
  get_property(libs GLOBAL PROPERTY GAME_LIBS)
  target_link_libraries(${target} PRIVATE ${libs})
endfunction()

# The whole game as one shared library, made the first time a test asks for it. Test executables
# link it instead of every object library, so each holds only its own objects: the game's objects
# are linked once, not once per test executable (which cost minutes of linking and gigabytes of
# disk per build). Self-registering component types still register: the library is loaded whole.
function(game_link_shared target)
  if(NOT TARGET game_all)
    get_property(libs GLOBAL PROPERTY GAME_LIBS)
    add_library(game_all SHARED "${CMAKE_SOURCE_DIR}/cmake/GameAll.cpp")
    target_link_libraries(game_all PUBLIC ${libs})
  endif()
  target_link_libraries(${target} PRIVATE game_all)
endfunction()

# game_tests(<name> SOURCES <files>... [LIBS <libs>...]): one GoogleTest executable, discovered
# by CTest. Without LIBS it links every game library; a library that stands alone (no engine)
# may name only itself so that its tests build without the rest.
function(game_tests name)
  cmake_parse_arguments(GT "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${GT_SOURCES})
  if(GT_LIBS)
    target_link_libraries(${name} PRIVATE ${GT_LIBS})
  else()
    game_link_shared(${name})
  endif()
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE GAME_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  # Two properties, each one value: a list in ENVIRONMENT would lose all but its first entry on
  # its way through test discovery.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy" ENVIRONMENT_MODIFICATION "SDL_AUDIODRIVER=set:dummy")
endfunction()

# A benchmark links the game statically in an optimised build, where its figures are taken. The
# sanitizer build only proves that it still builds, so there it links the one shared
# library like the tests: a static sanitizer link of the whole game is most of a gigabyte and a
# long link per benchmark.
function(game_link_bench target)
  if(GAME_SANITIZE)
    game_link_shared(${target})
  else()
    game_link_all(${target})
  endif()
endfunction()

function(game_bench name)
  cmake_parse_arguments(GB "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${GB_SOURCES})
  if(GB_LIBS)
    target_link_libraries(${name} PRIVATE ${GB_LIBS})
  else()
    game_link_bench(${name})
  endif()
  target_link_libraries(${name} PRIVATE benchmark::benchmark benchmark::benchmark_main)
endfunction()
