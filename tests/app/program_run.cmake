# Runs the game with a command line and checks how it ends: the exit status STATUS and
# EXPECT (a regular expression) in what it printed. ARGS separates the arguments with "|".
string(REPLACE "|" ";" args "${ARGS}")
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${PROGRAM} ${args} --data-dir ${DATA}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${DATA})
if(NOT status STREQUAL "${STATUS}")
  message(FATAL_ERROR "varovazu ${args}: exit status ${status}, expected ${STATUS}\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "${EXPECT}")
  message(FATAL_ERROR "varovazu ${args}: the output lacks \"${EXPECT}\":\n${out}${err}")
endif()
