# Runs levelgen with a command line it must refuse: exit status 2, the reason on stderr,
# and nothing written. ARGS separates the arguments with "|".
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${LEVELGEN} ${args} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL "2")
  message(FATAL_ERROR "levelgen ${args}: exit status ${status}, expected 2\n${out}${err}")
endif()
if(NOT err MATCHES "${EXPECT}")
  message(FATAL_ERROR "levelgen ${args}: stderr lacks \"${EXPECT}\":\n${err}")
endif()
if(out MATCHES "written under")
  message(FATAL_ERROR "levelgen ${args} wrote assets:\n${out}")
endif()
