# gasfill_target_warnings(<target>): the project's warning set on one target,
# for the compiler in use. Private, so nothing that links the target inherits it.
# With GASFILL_WERROR the target's warnings stop its build.
function(gasfill_target_warnings target)
    target_compile_options(${target} PRIVATE
        $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-Wall -Wextra -Wpedantic>
        $<$<CXX_COMPILER_ID:MSVC>:/W4>)
    set_target_properties(${target} PROPERTIES COMPILE_WARNING_AS_ERROR ${GASFILL_WERROR})
endfunction()
