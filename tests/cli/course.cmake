# The bot plays the whole course on one data folder, by touch without mistakes and on the Fire TV with a
# wrong pick now and then; afterwards the progress file shows every level completed.
# Run with -DHAYLOFT=<game> -DWORK=<scratch folder>.
file(REMOVE_RECURSE "${WORK}")

function(play_course store mistakes folder)
  foreach(level RANGE 1 14)
    execute_process(COMMAND "${HAYLOFT}" --headless --store "${store}" --level ${level} --autoplay
                            --mistakes ${mistakes} --seed ${level} --data-dir "${folder}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
    if(NOT result EQUAL 0 OR NOT output MATCHES "level ${level} finished")
      message(FATAL_ERROR "${store}: level ${level} gave exit ${result}: ${output}${error}")
    endif()
  endforeach()
  file(STRINGS "${folder}/levelData.txt" progress)
  foreach(level RANGE 1 14)
    math(EXPR entry "${level} - 1")
    list(GET progress ${entry} state)
    if(NOT state STREQUAL "completed")
      message(FATAL_ERROR "${store}: level ${level} is \"${state}\" after the course")
    endif()
  endforeach()
endfunction()

play_course("Google Play" 0 "${WORK}/touch")
play_course("Amazon FTV" 0.2 "${WORK}/fire-tv")
file(REMOVE_RECURSE "${WORK}")
