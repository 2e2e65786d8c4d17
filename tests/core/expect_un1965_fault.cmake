# Runs the UN 1965 class generator over UN1965_TABLE and passes when it fails
# with EXPECTED (plain text, not a pattern) in its output.
set(generator ${CMAKE_CURRENT_LIST_DIR}/../../calculation/generate_un1965_classes.cmake)
execute_process(
    COMMAND ${CMAKE_COMMAND} -DUN1965_TABLE=${UN1965_TABLE} -DUN1965_OUTPUT=${UN1965_OUTPUT}
            -P ${generator}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(status EQUAL 0)
    message(FATAL_ERROR "the generator accepted ${UN1965_TABLE}")
endif()
string(FIND "${output}" "${EXPECTED}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the generator's message lacks \"${EXPECTED}\":\n${output}")
endif()
if(EXISTS ${UN1965_OUTPUT})
    message(FATAL_ERROR "the generator left ${UN1965_OUTPUT} behind")
endif()
