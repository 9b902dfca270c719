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

# The bot plays level 1 to its close on the controller build; the trace holds what a child hears and the save.
execute_process(COMMAND "${HAYLOFT}" --headless --level 1 --autoplay --seed 5 --store Ouya --trace "${WORK}/bot.jsonl"
                        --data-dir "${WORK}/bot"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(NOT result EQUAL 0 OR NOT output MATCHES "level 1 finished")
  message(FATAL_ERROR "the bot's level 1 gave exit ${result}: ${output}${error}")
endif()
file(READ "${WORK}/bot.jsonl" trace)
foreach(heard "\"channel\":13,\"sound\":\"Audio/intro1.mp3\"" "\"channel\":11,\"sound\":\"Audio/pickTheNumbersInOrder.mp3\""
              "\"channel\":22," "Audio/victoryMusic.mp3" "Audio/youreDoingGreat.mp3")
  if(NOT trace MATCHES "${heard}")
    message(FATAL_ERROR "the bot's level 1 trace has no ${heard}")
  endif()
endforeach()
string(REGEX MATCHALL "\"kind\":\"save\",\"file\":\"levelData.txt\"" progressSaves "${trace}")
list(LENGTH progressSaves progressSaveCount)
if(progressSaveCount LESS 2)
  message(FATAL_ERROR "the bot's level 1 saved no progress at its close")
endif()

# Level 14, the Farm Fair, has every kind of game: the bot plays it to its close on a touch store and on
# both remote ones, with wrong picks among its own.
foreach(store "Google Play" "Amazon FTV" "Ouya")
  execute_process(COMMAND "${HAYLOFT}" --headless --level 14 --autoplay --mistakes 0.3 --seed 5 --store "${store}"
                          --data-dir "${WORK}/fair-${store}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
  if(NOT result EQUAL 0 OR NOT output MATCHES "level 14 finished:[^\n]*; help in [1-9][0-9]* games")
    message(FATAL_ERROR "the bot's level 14 on ${store} gave exit ${result} or met no help: ${output}${error}")
  endif()
endforeach()
# The next visit of the fair brings back what those wrong picks missed, and the bot plays them right.
execute_process(COMMAND "${HAYLOFT}" --headless --level 14 --autoplay --mistakes 0 --seed 6 --store "Google Play"
                        --data-dir "${WORK}/fair-Google Play"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(NOT result EQUAL 0 OR NOT output MATCHES "level 14 finished.*help in 0 games, [1-9][0-9]* problems came back")
  message(FATAL_ERROR "the second visit of level 14 gave exit ${result} or brought nothing back: ${output}${error}")
endif()

execute_process(COMMAND "${HAYLOFT}" --check-content RESULT_VARIABLE result OUTPUT_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the content check failed:\n${output}")
endif()
execute_process(COMMAND "${HAYLOFT}" --check-content --verbose RESULT_VARIABLE result OUTPUT_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output MATCHES "^level +games +stops[^\n]*\nlevel1 +[0-9]+ +[0-9]+ +[^\n]*counting"
   OR NOT output MATCHES "\nlevel14 [^\n]*\ncontent check: everything holds\n$")
  message(FATAL_ERROR "the verbose content check gave no course table:\n${output}")
endif()
file(REMOVE_RECURSE "${WORK}")
