# Runs the game headless with the preview options in ARGS (a ;-list, e.g. --tab;Battle) for
# FRAMES frames on a fresh data folder and compares the screenshot with REFERENCE.
# With -DUPDATE=ON the screenshot becomes the new reference.
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(COMMAND "${GAME}" --headless --frames ${FRAMES} ${ARGS} --screenshot "${OUT}/shot.png"
                        --data-dir "${OUT}/data"
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game exited with ${rc}")
endif()
if(UPDATE)
  file(COPY_FILE "${OUT}/shot.png" "${REFERENCE}")
  message(STATUS "reference updated: ${REFERENCE}")
  return()
endif()
execute_process(COMMAND "${COMPARE}" "${OUT}/shot.png" "${REFERENCE}" "${TOLERANCE}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${OUT}/shot.png differs from ${REFERENCE}")
endif()
