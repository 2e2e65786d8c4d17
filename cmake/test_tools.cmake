# Finding what the tests need without making it a build requirement: a missing
# tool skips the tests that need it, and says so, unless
# GASFILL_REQUIRE_TEST_TOOLS asks for every test (as scripts/test does).

# gasfill_test_program(<var> <program> <tests skipped without it>)
function(gasfill_test_program var program skipped)
    find_program(${var} ${program})
    gasfill_test_tool_found(${var} "${program}" "${skipped}")
endfunction()

# gasfill_test_tool_found(<var> <what> <tests skipped without it>): reports a
# tool already looked for (a package or a program) whose result is in <var>.
function(gasfill_test_tool_found var what skipped)
    if(${var})
        return()
    endif()
    if(GASFILL_REQUIRE_TEST_TOOLS)
        message(FATAL_ERROR "${what} not found; it is needed for ${skipped}")
    endif()
    message(STATUS "${what} not found: skipping ${skipped}")
endfunction()
