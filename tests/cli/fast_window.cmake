# In a window, --autoplay --fast ends by itself once the bot has nothing left to play, instead of waiting
# on the carousel for as long as the window is open: here every level is already completed.
# Called as: cmake -DHAYLOFT=<binary> -DWORK=<folder> -P fast_window.cmake, with SDL's dummy drivers.
file(REMOVE_RECURSE "${WORK}")
set(progress "")
foreach(level RANGE 1 14)
  string(APPEND progress "completed\n")
endforeach()
file(WRITE "${WORK}/data/levelData.txt" "${progress}")
execute_process(COMMAND "${HAYLOFT}" --window 320x240 --autoplay --fast --seed 5 --data-dir "${WORK}/data"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error TIMEOUT 120)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the fast window run exited with ${result}:\n${output}${error}")
endif()
if(NOT output MATCHES "autoplay: 0 levels finished through the menus")
  message(FATAL_ERROR "the run did not end with the course:\n${output}${error}")
endif()
file(REMOVE_RECURSE "${WORK}")
