# Compiles one snippet (syntax and templates only) and compares the outcome with its "expect:" line.
#   -DCOMPILER= -DINCLUDES=a|b -DSNIPPET=
string(REPLACE "|" ";" Includes "${INCLUDES}")
list(TRANSFORM Includes PREPEND "-I")
file(STRINGS "${SNIPPET}" Expect REGEX "^// expect: " LIMIT_COUNT 1)
string(REPLACE "// expect: " "" Expect "${Expect}")
execute_process(
    COMMAND "${COMPILER}" -std=c++20 -fsyntax-only ${Includes} "${SNIPPET}"
    OUTPUT_VARIABLE Output
    ERROR_VARIABLE Output
    RESULT_VARIABLE Status)
if(Expect STREQUAL "compiles")
    if(NOT Status EQUAL 0)
        message(FATAL_ERROR "${SNIPPET} should compile:\n${Output}")
    endif()
elseif(Status EQUAL 0)
    message(FATAL_ERROR "${SNIPPET} compiled; it should fail with: ${Expect}")
else()
    string(FIND "${Output}" "${Expect}" At)
    if(At EQUAL -1)
        message(FATAL_ERROR "${SNIPPET} failed without saying: ${Expect}\n${Output}")
    endif()
endif()
