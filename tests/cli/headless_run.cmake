# Runs the game binary as a parent or a tool would and checks what it leaves behind.
# Called as: cmake -DHAYLOFT=<binary> -DWORK=<folder> -P headless_run.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(COMMAND "${HAYLOFT}" --headless --run-ms 3000 --screenshot "${WORK}/x.png" --data-dir "${WORK}/data"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "a headless run exited with ${result}")
endif()
foreach(made x.png data/savedData.txt data/levelData.txt)
  if(NOT EXISTS "${WORK}/${made}")
    message(FATAL_ERROR "a headless run left no ${made}")
  endif()
endforeach()
file(READ "${WORK}/x.png" signature LIMIT 4 HEX)
if(NOT signature STREQUAL "89504e47")
  message(FATAL_ERROR "the screenshot is not a PNG")
endif()
file(STRINGS "${WORK}/data/levelData.txt" lines)
list(LENGTH lines count)
if(NOT count EQUAL 200)
  message(FATAL_ERROR "levelData.txt has ${count} lines")
endif()

execute_process(COMMAND "${HAYLOFT}" --window 12x RESULT_VARIABLE result ERROR_VARIABLE error)
if(NOT result EQUAL 2 OR NOT error MATCHES "^hayloft: [^\n]*\n$")
  message(FATAL_ERROR "a bad argument gave exit ${result} and \"${error}\"")
endif()

execute_process(COMMAND "${HAYLOFT}" --level 15 RESULT_VARIABLE result ERROR_VARIABLE error)
if(NOT result EQUAL 2 OR NOT error MATCHES "--level takes a level number from 1 to 14")
  message(FATAL_ERROR "a bad level gave exit ${result} and \"${error}\"")
endif()

# Level 1's second game is of a kind not built in yet: the bot says where it stopped, on one line, and fails.
execute_process(COMMAND "${HAYLOFT}" --headless --level 1 --autoplay --data-dir "${WORK}/bot"
                RESULT_VARIABLE result ERROR_VARIABLE error)
if(NOT result EQUAL 1 OR NOT error MATCHES "hayloft: autoplay stuck: [^\n]*level 1, game 2[^\n]*\n$")
  message(FATAL_ERROR "a bot's level with no game built in gave exit ${result} and \"${error}\"")
endif()

# Level 14 is all matching games, of every kind: the bot plays it to its close on a touch store and on
# both remote ones, with wrong picks among its own.
foreach(store "Google Play" "Amazon FTV" "Ouya")
  execute_process(COMMAND "${HAYLOFT}" --headless --level 14 --autoplay --mistakes 0.3 --store "${store}"
                          --data-dir "${WORK}/matching-${store}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
  if(NOT result EQUAL 0 OR NOT output MATCHES "level 14 finished")
    message(FATAL_ERROR "the bot's level 14 on ${store} gave exit ${result}: ${output}${error}")
  endif()
endforeach()

execute_process(COMMAND "${HAYLOFT}" --check-content RESULT_VARIABLE result OUTPUT_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the content check failed:\n${output}")
endif()
file(REMOVE_RECURSE "${WORK}")
