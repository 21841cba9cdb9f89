# The end both picture checks share: with -DUPDATE=ON the picture SHOT becomes the new REFERENCE,
# otherwise it must match REFERENCE within TOLERANCE (see tools' image compare).
if(UPDATE)
  file(COPY_FILE "${SHOT}" "${REFERENCE}")
  message(STATUS "reference updated: ${REFERENCE}")
  return()
endif()
execute_process(COMMAND "${COMPARE}" "${SHOT}" "${REFERENCE}" "${TOLERANCE}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${SHOT} differs from ${REFERENCE}")
endif()
