# A parent's way to the privacy page on the desktop build: hold "For Parents" for three seconds, then
# "Privacy Policy". The trace's link line names the page installed with the game, a local file.
# Called as: cmake -DHAYLOFT=<binary> -DWORK=<folder> -P privacy_link.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# Canvas units of the 1280 x 720 headless screen: the button stands right of the 512 units' canvas.
file(WRITE "${WORK}/input.txt" "4000 press 532 28\n7300 release 532 28\n10000 tap-name privacyPolicy\n")
execute_process(COMMAND "${HAYLOFT}" --headless --run-ms 11000 --input "${WORK}/input.txt" --trace "${WORK}/trace.jsonl"
                        --data-dir "${WORK}/data"
                RESULT_VARIABLE result ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the run exited with ${result}: ${error}")
endif()
file(STRINGS "${WORK}/trace.jsonl" links REGEX "\"kind\":\"link\"")
if(NOT links MATCHES "^\\{\"t\":[0-9]+,\"kind\":\"link\",\"url\":\"file:///[^\"]*/privacy.html\"\\}$")
  message(FATAL_ERROR "the privacy button opened \"${links}\", not the installed page")
endif()
file(REMOVE_RECURSE "${WORK}")
