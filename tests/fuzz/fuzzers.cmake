# libFuzzer targets of the core, read by cmake/sanitizers.cmake at the end of
# the top-level CMakeLists.txt when GASFILL_BUILD_FUZZERS is on (clang).
# run-smoke runs each over a copy of its committed seed corpus in corpus/.

foreach(target read_number_fuzz calculation_fuzz)
    add_executable(${target} ${CMAKE_CURRENT_LIST_DIR}/${target}.cpp)
    target_link_libraries(${target} PRIVATE gasfill_calculation)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                                               ${CMAKE_BINARY_DIR}/tests/fuzz)
endforeach()
