# Runs the player program on a test project with a command file and compares everything it
# prints (standard output and errors, in order) and its exit status with the expected text.
#   -DPROGRAM= -DPROJECT= -DCOMMANDS= -DEXPECTED= -DACTUAL= [-DMODE=exec] [-DARGS=a|b]
string(REPLACE "|" ";" Args "${ARGS}")
if(MODE STREQUAL "exec")
    set(Input /dev/null)
    list(APPEND Args --exec "${COMMANDS}")
else()
    set(Input "${COMMANDS}")
endif()
# One pipe for both streams keeps their lines in the order they were printed.
execute_process(
    COMMAND sh -c "exec \"$0\" \"$@\" 2>&1" "${PROGRAM}" --project "${PROJECT}" ${Args}
    INPUT_FILE "${Input}"
    OUTPUT_VARIABLE Output
    RESULT_VARIABLE Status
    TIMEOUT 60)
string(APPEND Output "[exit ${Status}]\n")
file(READ "${EXPECTED}" Expected)
if(NOT Output STREQUAL Expected)
    file(WRITE "${ACTUAL}" "${Output}")
    execute_process(COMMAND diff -u "${EXPECTED}" "${ACTUAL}")
    message(FATAL_ERROR "the output differs from ${EXPECTED}; it is in ${ACTUAL}")
endif()
