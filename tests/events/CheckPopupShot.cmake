# Draws one popup through the shot tests (SHOTS --gtest_filter=PopupShot.NAME) and compares the
# picture with its reference. With -DUPDATE=ON the picture becomes the new reference.
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env EVENTS_SHOT_DIR=${OUT} "${SHOTS}" --gtest_filter=PopupShot.${NAME}
                WORKING_DIRECTORY "${OUT}" RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT rc EQUAL 0 OR NOT EXISTS "${OUT}/${NAME}.png")
  message(FATAL_ERROR "drawing ${NAME} failed (${rc}):\n${log}")
endif()
set(SHOT "${OUT}/${NAME}.png")
include("${CMAKE_CURRENT_LIST_DIR}/../app/CompareWithReference.cmake")
