# The scripted player plays a run to its end from a fresh data folder, twice with the same seed:
# both runs must finish (won or lost) and report the same line (outcome, time, kills, level,
# reward).
# Arguments: GAME, OUT (a scratch folder), ARGS (extra options, a list).
set(lines "")
foreach(run 1 2)
  file(REMOVE_RECURSE "${OUT}/data${run}")
  file(MAKE_DIRECTORY "${OUT}/data${run}")
  execute_process(COMMAND "${GAME}" --headless --autoplay ${ARGS} --data-dir "${OUT}/data${run}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REGEX MATCH "outcome=[^\n]*" out "${out}")
  message(STATUS "run ${run}: ${out}")
  string(REGEX MATCH "autoplay: [^\n]*" speed "${err}")
  message(STATUS "run ${run}: ${speed}")
  if(NOT rc EQUAL 0 AND NOT rc EQUAL 3)
    message(FATAL_ERROR "run ${run} exited with ${rc} (0 is a win, 3 a loss):\n${out}\n${err}")
  endif()
  if(NOT out MATCHES "^outcome=(won|lost) time=[0-9.]+s kills=[0-9]+ level=[0-9]+ reward: coins=[0-9]+ ")
    message(FATAL_ERROR "run ${run} printed no outcome line: '${out}'")
  endif()
  list(APPEND lines "${out}")
endforeach()
list(GET lines 0 first)
list(GET lines 1 second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "the same seed gave two runs:\n${first}\n${second}")
endif()
