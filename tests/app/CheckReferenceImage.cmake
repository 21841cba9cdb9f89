# Runs the game headless on a fresh data folder for FRAMES frames (90) with the options in ARGS
# (a ;-list; the loading-screen scene when none are given) and compares its screenshot with the
# reference image. With -DUPDATE=ON the screenshot becomes the new reference.
if(NOT FRAMES)
  set(FRAMES 90)
endif()
if(NOT ARGS)
  set(ARGS --scene LoadingScreen)
endif()
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(COMMAND "${GAME}" --headless --frames ${FRAMES} ${ARGS} --screenshot "${OUT}/shot.png"
                        --data-dir "${OUT}/data"
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game exited with ${rc}")
endif()
set(SHOT "${OUT}/shot.png")
include("${CMAKE_CURRENT_LIST_DIR}/CompareWithReference.cmake")
