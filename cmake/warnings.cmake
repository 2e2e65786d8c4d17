# gasfill_target_warnings(<target>): the project's warning set on one target,
# for the compiler in use. Private, so nothing that links the target inherits it.
# With GASFILL_WERROR the target's warnings stop its build.
function(gasfill_target_warnings target)
    target_compile_options(${target} PRIVATE
        $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-Wall -Wextra -Wpedantic>
        $<$<CXX_COMPILER_ID:MSVC>:/W4>)
    # GCC 12 at -O3 warns of an overlapping memcpy inside std::string's own
    # operator+ (a false warning of its library, GCC bug 105329), wherever a
    # literal is joined to a std::string: the Windows build's optimisation.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
       AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
    set_target_properties(${target} PROPERTIES COMPILE_WARNING_AS_ERROR ${GASFILL_WERROR})
endfunction()
