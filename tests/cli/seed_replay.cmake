# A seed replays a run: two bot runs from the title with the same --seed leave the same trace, and a run
# without one names in its trace the seed that replays it.
# Called as: cmake -DHAYLOFT=<binary> -DWORK=<folder> -P seed_replay.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# Through the menus and into the second level: the menus' player and the level's bot both draw.
function(bot_run name)
  execute_process(COMMAND "${HAYLOFT}" --headless --autoplay --run-ms 120000 --data-dir "${WORK}/${name}-data"
                          --trace "${WORK}/${name}.jsonl" ${ARGN}
                  RESULT_VARIABLE result ERROR_VARIABLE error OUTPUT_QUIET)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the bot's run ${name} exited with ${result}: ${error}")
  endif()
  file(READ "${WORK}/${name}.jsonl" trace)
  set(${name} "${trace}" PARENT_SCOPE)
endfunction()

bot_run(first --seed 7)
bot_run(second --seed 7)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "two runs with --seed 7 left different traces: see ${WORK}/first.jsonl and second.jsonl")
endif()
if(NOT first MATCHES "\"screen\":\"game\"")
  message(FATAL_ERROR "the bot never reached a level:\n${first}")
endif()

bot_run(unseeded)
string(REGEX MATCH "\"kind\":\"run\",\"seed\":([0-9]+)" named "${unseeded}")
if(NOT named)
  message(FATAL_ERROR "the trace names no seed:\n${unseeded}")
endif()
bot_run(replayed --seed ${CMAKE_MATCH_1})
if(NOT unseeded STREQUAL replayed)
  message(FATAL_ERROR "--seed ${CMAKE_MATCH_1} did not replay the run that named it: see ${WORK}/unseeded.jsonl and replayed.jsonl")
endif()
file(REMOVE_RECURSE "${WORK}")
