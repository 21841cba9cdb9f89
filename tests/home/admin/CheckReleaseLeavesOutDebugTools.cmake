# Configures a Release tree with the testers' tools off (configure only: seconds, no compile) and
# asks its build graph whether any object of the tools is part of the game. The tree under test
# (built with the tools on) must list them, so the pattern is known to find what it looks for.
#   -DSOURCE=<source tree> -DPROBE=<scratch build folder> -DTESTED=<build tree with the tools on>
#   -DPATTERN=<regex of the tools' targets> -DEXPECTED=<regex of an object every build has>
# (both as the targets' paths inside a tree, from its top).
set(generator Ninja)
file(REMOVE_RECURSE "${PROBE}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${PROBE}" -G ${generator} -DCMAKE_BUILD_TYPE=Release
          -DGAME_DEBUG_TOOLS=OFF -DGAME_TESTS=OFF -DGAME_BENCH=OFF
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "configuring a Release tree failed (${rc}):\n${out}\n${err}")
endif()

function(graph_of dir var)
  execute_process(COMMAND ninja -C "${dir}" -t targets all RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ninja could not list the targets of ${dir} (${rc}): ${err}")
  endif()
  set(${var} "${out}" PARENT_SCOPE)
endfunction()

graph_of("${PROBE}" release)
file(REMOVE_RECURSE "${PROBE}")
if(NOT release MATCHES "(^|\n)${EXPECTED}")
  message(FATAL_ERROR "the Release graph does not list ${EXPECTED}: the query reads the wrong graph")
endif()
# Targets inside a tree are listed by their path in it, one a line: the pattern is matched at the
# start of a line, so the folder names around the trees themselves never count.
function(matching_lines text var)
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  list(FILTER lines INCLUDE REGEX "^(${PATTERN})")
  set(${var} "${lines}" PARENT_SCOPE)
endfunction()

matching_lines("${release}" leaked)
if(leaked)
  string(REPLACE ";" "\n  " leaked "${leaked}")
  message(FATAL_ERROR "a Release build compiles the testers' tools:\n  ${leaked}")
endif()

graph_of("${TESTED}" tested)
matching_lines("${tested}" found)
if(NOT found)
  message(FATAL_ERROR "the tested tree lists no target matching ${PATTERN}: the check would miss them")
endif()
message(STATUS "a Release build holds none of the testers' tools")
