# Runs the mixture-model generator over MIXTURE_DATA_DIR and passes when it
# fails with EXPECTED (plain text, not a pattern) in its output.
set(generator ${CMAKE_CURRENT_LIST_DIR}/../../calculation/eos/generate_mixture_data.cmake)
execute_process(
    COMMAND ${CMAKE_COMMAND} -DMIXTURE_DATA_DIR=${MIXTURE_DATA_DIR} -DEOS_DATA_DIR=${EOS_DATA_DIR}
            -DMIXTURE_OUTPUT=${MIXTURE_OUTPUT} -P ${generator}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(status EQUAL 0)
    message(FATAL_ERROR "the generator accepted ${MIXTURE_DATA_DIR}")
endif()
string(FIND "${output}" "${EXPECTED}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the generator's message lacks \"${EXPECTED}\":\n${output}")
endif()
if(EXISTS ${MIXTURE_OUTPUT})
    message(FATAL_ERROR "the generator left ${MIXTURE_OUTPUT} behind")
endif()
