# Drives the game binary with an input script and checks its trace, as a bug report's replay would.
# Called as: cmake -DHAYLOFT=<binary> -DWORK=<folder> -P script_and_trace.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

file(WRITE "${WORK}/input.txt" "# a child taps the farm, then presses the controller's main button\n"
                               "1500 tap 256 192\n"
                               "2000 key buttonA\n"
                               "2500 tap-name nothingShownHasThisName\n")
execute_process(COMMAND "${HAYLOFT}" --headless --run-ms 4000 --input "${WORK}/input.txt" --trace "${WORK}/trace.jsonl"
                        --data-dir "${WORK}/data" --seed 11
                RESULT_VARIABLE result ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "a scripted run exited with ${result}: ${error}")
endif()
if(NOT error MATCHES "input script line 4: no object named \"nothingShownHasThisName\" is shown")
  message(FATAL_ERROR "a tap-name that found nothing was not told on standard error: \"${error}\"")
endif()

# Each wanted line is a list of field=value pairs that one trace line must hold.
set(wanted_music "kind=audio;action=play;channel=1;sound=Audio/outdoors.mp3;loops=-1")
set(wanted_settings "kind=save;file=savedData.txt;written=ON")
set(wanted_progress "kind=save;file=levelData.txt;written=ON")
set(wanted_title "kind=screen;screen=title")
set(wanted_key_down "kind=input;key=buttonA;phase=down;t=2000")
set(wanted_key_up "kind=input;key=buttonA;phase=up")
set(wanted_tap "kind=input;touch=began;x=256.0;y=192.0;t=1500")
set(wanted_seed "kind=run;seed=11")
set(wanted_missed_name "kind=script;line=4")
set(wanted music settings progress title key_down key_up tap seed missed_name)

file(STRINGS "${WORK}/trace.jsonl" lines)
foreach(line IN LISTS lines)
  string(JSON kind ERROR_VARIABLE bad GET "${line}" kind)
  if(bad)
    message(FATAL_ERROR "a trace line is not a JSON object with a kind: ${line}")
  endif()
  foreach(name IN LISTS wanted)
    set(holds TRUE)
    foreach(pair IN LISTS wanted_${name})
      string(REPLACE "=" ";" pair "${pair}")
      list(GET pair 0 field)
      list(GET pair 1 value)
      string(JSON actual ERROR_VARIABLE missing GET "${line}" ${field})
      if(missing OR NOT actual STREQUAL value)
        set(holds FALSE)
      endif()
    endforeach()
    if(holds)
      set(found_${name} TRUE)
    endif()
  endforeach()
endforeach()
foreach(name IN LISTS wanted)
  if(NOT found_${name})
    message(FATAL_ERROR "the trace has no line with ${wanted_${name}}:\n${lines}")
  endif()
endforeach()

file(WRITE "${WORK}/bad.txt" "100 tap 10 10\n\n200 tap 10\n")
execute_process(COMMAND "${HAYLOFT}" --headless --input "${WORK}/bad.txt" --trace "${WORK}/bad-trace.jsonl"
                        --data-dir "${WORK}/bad-data"
                RESULT_VARIABLE result ERROR_VARIABLE error)
if(NOT result EQUAL 2 OR NOT error MATCHES "bad.txt line 3: tap takes X and Y" OR EXISTS "${WORK}/bad-data")
  message(FATAL_ERROR "a bad script gave exit ${result} and \"${error}\", and the game must not start")
endif()
file(WRITE "${WORK}/bad-key.txt" "100 key return\n200 key Return\n")
execute_process(COMMAND "${HAYLOFT}" --headless --input "${WORK}/bad-key.txt" --data-dir "${WORK}/bad-key-data"
                RESULT_VARIABLE result ERROR_VARIABLE error)
if(NOT result EQUAL 2 OR NOT error MATCHES "bad-key.txt line 2: unknown key \"Return\"" OR EXISTS "${WORK}/bad-key-data")
  message(FATAL_ERROR "a script with an unknown key gave exit ${result} and \"${error}\"")
endif()
execute_process(COMMAND "${HAYLOFT}" --headless --input "${WORK}/missing.txt" RESULT_VARIABLE result ERROR_VARIABLE error)
if(NOT result EQUAL 2 OR NOT error MATCHES "cannot read the input script")
  message(FATAL_ERROR "a missing script gave exit ${result} and \"${error}\"")
endif()
file(REMOVE_RECURSE "${WORK}")
