# Compiles the generated equation-of-state source against a copy of its header
# with two members of a struct swapped, and passes when the compiler refuses
# it for the designators' order: the data names every member, so it cannot
# fill one member with another's value. The unchanged header must compile,
# so that the refusal is the swap's. The swap: FIRST and SECOND (texts that
# occur once each) trade places; or, without SECOND, FIRST reads TO.
#   cmake -DCOMPILER=c++ -DHEADER=calculation/eos/equation_of_state.hpp -DGENERATED=eos_data.cpp
#         -DWORK=dir "-DFIRST=…" ("-DSECOND=…" | "-DTO=…") -P expect_swapped_members_refused.cmake
cmake_minimum_required(VERSION 3.25)

file(READ ${HEADER} header)
foreach(text IN ITEMS "${FIRST}" "${SECOND}")
    string(FIND "${header}" "${text}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${HEADER} no longer holds \"${text}\"")
    endif()
endforeach()
if(DEFINED SECOND)
    string(REPLACE "${FIRST}" "<first member>" swapped "${header}")
    string(REPLACE "${SECOND}" "${FIRST}" swapped "${swapped}")
    string(REPLACE "<first member>" "${SECOND}" swapped "${swapped}")
else()
    string(REPLACE "${FIRST}" "${TO}" swapped "${header}")
endif()

function(compile text out_status out_output)
    file(WRITE ${WORK}/calculation/eos/equation_of_state.hpp "${text}")
    execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${WORK} ${GENERATED}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(${out_status} ${status} PARENT_SCOPE)
    set(${out_output} "${output}" PARENT_SCOPE)
endfunction()

compile("${header}" status output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the generated source does not compile with its own header:\n${output}")
endif()
compile("${swapped}" status output)
if(status EQUAL 0)
    message(FATAL_ERROR "the generated source compiled with the members swapped")
endif()
if(NOT output MATCHES "designator")
    message(FATAL_ERROR "the swapped header failed for another reason than the designators:\n${output}")
endif()
