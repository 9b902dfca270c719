# On each remote build, and on the Desktop one when told to (--bot-input keys), the bot goes from the title
# through the menus and levels 1, 2 and 3 by keys alone: the run's trace holds key presses and not one
# touch of a pointer (the pick key's press on a focused button is a touch the game makes itself, id 90).
# Run with -DHAYLOFT=<game> -DWORK=<scratch folder>.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(play_from_title store folder)
  execute_process(COMMAND "${HAYLOFT}" --headless --autoplay ${ARGN} --store "${store}" --run-ms 600000 --seed 5
                          --data-dir "${folder}" --trace "${folder}.jsonl"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${store}: exit ${result}: ${output}${error}")
  endif()
  foreach(level 1 2 3)
    if(NOT output MATCHES "autoplay: level ${level} finished")
      message(FATAL_ERROR "${store}: level ${level} was not finished: ${output}${error}")
    endif()
  endforeach()
  file(STRINGS "${folder}.jsonl" touches REGEX "\"touch\":")
  list(FILTER touches EXCLUDE REGEX "\"id\":90[,}]")
  if(touches)
    list(GET touches 0 first)
    message(FATAL_ERROR "${store}: the bot touched the screen: ${first}")
  endif()
  file(STRINGS "${folder}.jsonl" keys REGEX "\"key\":")
  if(NOT keys)
    message(FATAL_ERROR "${store}: no key reached the game")
  endif()
endfunction()

play_from_title("Ouya" "${WORK}/ouya")
play_from_title("Amazon FTV" "${WORK}/fire-tv")
play_from_title("Desktop" "${WORK}/desktop" --bot-input keys)
file(STRINGS "${WORK}/desktop.jsonl" played REGEX "\"touch\":\"began\".*\"id\":90")
if(NOT played)
  message(FATAL_ERROR "Desktop: Play was never pressed by the pick key")
endif()
file(REMOVE_RECURSE "${WORK}")
