# Runs gasfill-accuracy-tsv into the build tree and fails when the committed
# deviations differ from what it writes now: the catalogue, the reference
# densities or the tool changed and the accuracy pages were not regenerated.
#   cmake -DTOOL=... -DREFERENCE=... -DCOMMITTED=... -DOUTPUT=... -P check_deviations.cmake
execute_process(COMMAND ${TOOL} ${REFERENCE} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gasfill-accuracy-tsv failed (${status})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${COMMITTED} ${OUTPUT}
                RESULT_VARIABLE different)
if(different)
    find_program(DIFF diff)
    if(DIFF)
        execute_process(COMMAND ${DIFF} -u ${COMMITTED} ${OUTPUT})
    endif()
    message(FATAL_ERROR "${COMMITTED} is out of date: run tools/generate-accuracy-docs "
                        "and commit the result")
endif()
