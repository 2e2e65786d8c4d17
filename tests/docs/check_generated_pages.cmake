# Runs gasfill-accuracy-docs into the build tree and fails when a committed
# page differs from what it writes now (the catalogue, the reference densities
# or the tool changed and the pages were not regenerated).
#   cmake -DTOOL=... -DREFERENCE=... -DDOCS=... -DOUTPUT=... -P check_generated_pages.cmake
file(MAKE_DIRECTORY ${OUTPUT})
execute_process(
    COMMAND ${TOOL} --reference ${REFERENCE}
            --accuracy ${OUTPUT}/accuracy.md --sources ${OUTPUT}/data-sources.md
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gasfill-accuracy-docs failed (${status})")
endif()

set(stale "")
foreach(page accuracy.md data-sources.md)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${DOCS}/${page} ${OUTPUT}/${page}
                    RESULT_VARIABLE different)
    if(different)
        list(APPEND stale ${page})
        find_program(DIFF diff)
        if(DIFF)
            execute_process(COMMAND ${DIFF} -u ${DOCS}/${page} ${OUTPUT}/${page})
        endif()
    endif()
endforeach()
if(stale)
    message(FATAL_ERROR "docs out of date: ${stale}\n"
                        "run tools/generate-accuracy-docs and commit the result")
endif()
