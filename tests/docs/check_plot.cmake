# Draws the accuracy plot into the build tree and fails when the committed SVG differs from it:
# the deviations or the plot script changed and the plot was not drawn again. The line naming
# gnuplot's version is left out of the comparison, which a gnuplot update alone would change;
# the PNG is not compared, its pixels depend on the installed cairo and fonts.
#   cmake -DGNUPLOT=... -DSCRIPT=... -DDEVIATIONS=... -DCOMMITTED=... -DSTEM=... -P check_plot.cmake
execute_process(COMMAND ${GNUPLOT} -c ${SCRIPT} ${DEVIATIONS} ${STEM} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "plot-accuracy failed (${status})")
endif()

function(read_without_version file variable)
    file(READ ${file} text)
    string(REGEX REPLACE "<desc>Produced by GNUPLOT[^<]*</desc>" "" text "${text}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()
read_without_version(${COMMITTED} committed)
read_without_version(${STEM}.svg drawn)
if(NOT committed STREQUAL drawn)
    find_program(DIFF diff)
    if(DIFF)
        execute_process(COMMAND ${DIFF} -u ${COMMITTED} ${STEM}.svg)
    endif()
    message(FATAL_ERROR "${COMMITTED} is out of date: run tools/generate-accuracy-docs "
                        "and commit the result")
endif()
