# Two extra ways to build the tree, each in its own build directory:
#   GASFILL_SANITIZE=ON       everything under AddressSanitizer + UBSan, with g++
#   GASFILL_BUILD_FUZZERS=ON  the core and the libFuzzer targets of tests/fuzz,
#                             with clang++-14 and the window and tests off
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
    set(GASFILL_ASAN_OPTIONS "detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:strict_string_checks=1")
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
    if(GASFILL_BUILD_WINDOW OR GASFILL_BUILD_TESTS OR GASFILL_BUILD_BENCHMARKS)
        message(FATAL_ERROR "The fuzz build holds the core alone: configure it with "
                            "-DGASFILL_BUILD_WINDOW=OFF -DGASFILL_BUILD_TESTS=OFF "
                            "-DGASFILL_BUILD_BENCHMARKS=OFF")
    endif()
    # Coverage feedback for libFuzzer in all code, the fuzzer's own main only
    # in the fuzz targets. Assertions stay on: they are part of what is checked.
    add_compile_options(-fsanitize=fuzzer-no-link ${GASFILL_SANITIZER_FLAGS} -UNDEBUG)
    add_link_options(${GASFILL_SANITIZER_FLAGS})
endif()
