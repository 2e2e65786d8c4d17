# Two extra ways to build the tree, each in its own build directory:
#   GASFILL_SANITIZE=ON       everything (core, CLI, window, tests) under
#                             AddressSanitizer + UndefinedBehaviorSanitizer, with g++
#   GASFILL_BUILD_FUZZERS=ON  only the core and the libFuzzer targets of tests/fuzz,
#                             with clang++-14
option(GASFILL_SANITIZE "Build everything with AddressSanitizer and UBSan" OFF)
option(GASFILL_BUILD_FUZZERS "Build only the core and its libFuzzer targets (needs clang++)" OFF)

if(GASFILL_SANITIZE AND GASFILL_BUILD_FUZZERS)
    message(FATAL_ERROR "GASFILL_SANITIZE and GASFILL_BUILD_FUZZERS are separate builds")
endif()

# Undefined behaviour aborts instead of printing and carrying on, so a test
# or fuzz run cannot pass over it.
set(GASFILL_SANITIZER_FLAGS
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)

if(GASFILL_SANITIZE)
    add_compile_options(${GASFILL_SANITIZER_FLAGS})
    add_link_options(${GASFILL_SANITIZER_FLAGS})
    # CTest reads this file before running any test, so `ctest` in this build
    # directory gets the sanitizer settings without anything in the environment.
    set(GASFILL_LSAN_SUPPRESSIONS ${CMAKE_CURRENT_LIST_DIR}/lsan-suppressions.txt)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/sanitizer-environment.cmake.in
                   ${CMAKE_BINARY_DIR}/sanitizer-environment.cmake @ONLY)
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
                 ${CMAKE_BINARY_DIR}/sanitizer-environment.cmake)
endif()

if(GASFILL_BUILD_FUZZERS)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 14)
        message(FATAL_ERROR "GASFILL_BUILD_FUZZERS needs clang 14 or later for libFuzzer: "
                            "configure with -DCMAKE_CXX_COMPILER=clang++-14")
    endif()
    # The fuzz build holds the core and nothing else.
    set(GASFILL_BUILD_WINDOW OFF)
    set(GASFILL_BUILD_TESTS OFF)
    set(GASFILL_BUILD_BENCHMARKS OFF)
    # Coverage feedback for libFuzzer in all code, the fuzzer's own main only
    # in the fuzz targets. Assertions stay on: they are part of what is checked.
    add_compile_options(-fsanitize=fuzzer-no-link ${GASFILL_SANITIZER_FLAGS} -UNDEBUG)
    add_link_options(${GASFILL_SANITIZER_FLAGS})
    # Read at the end of the top-level file, once the core's targets exist.
    cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR}
                   CALL include ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzzers.cmake)
endif()
