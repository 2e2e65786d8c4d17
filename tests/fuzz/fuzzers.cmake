# libFuzzer targets of the core, read by cmake/sanitizers.cmake at the end of
# the top-level CMakeLists.txt when GASFILL_BUILD_FUZZERS is on (clang).
# run-smoke runs each over a copy of its committed seed corpus in corpus/.

# The catalogue raises GCC's constexpr limit for parsing its table at compile
# time; clang does not know that option, and its own default limit is enough.
get_target_property(catalogue_options gasfill_catalogue COMPILE_OPTIONS)
list(FILTER catalogue_options EXCLUDE REGEX "^-fconstexpr-ops-limit=")
set_property(TARGET gasfill_catalogue PROPERTY COMPILE_OPTIONS ${catalogue_options})

foreach(target read_number_fuzz calculation_fuzz)
    add_executable(${target} ${CMAKE_CURRENT_LIST_DIR}/${target}.cpp)
    target_link_libraries(${target} PRIVATE gasfill_calculation)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                                               ${CMAKE_BINARY_DIR}/tests/fuzz)
endforeach()
