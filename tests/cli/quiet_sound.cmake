# A window run on a machine without a sound card says so in one line of its own; the sound library's
# own complaints stay off the terminal. (With a card there is nothing to complain about.)
# Called as: cmake -DHAYLOFT=<binary> -DWORK=<folder> -P quiet_sound.cmake, with SDL's dummy video driver.
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${HAYLOFT}" --run-ms 100 --verbose --data-dir "${WORK}/data"
                RESULT_VARIABLE result ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "a window run exited with ${result}:\n${error}")
endif()
if(error MATCHES "ALSA lib")
  message(FATAL_ERROR "the sound library wrote to the terminal:\n${error}")
endif()
file(REMOVE_RECURSE "${WORK}")
