# Runs the game headless on the loading-screen scene for 90 frames and compares its screenshot
# with the reference image. With -DUPDATE=ON the screenshot becomes the new reference.
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(COMMAND "${GAME}" --headless --frames 90 --scene LoadingScreen --screenshot "${OUT}/shot.png"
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
