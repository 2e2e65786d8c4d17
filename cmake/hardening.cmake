# The hardening Debian's dpkg-buildflags gives a package, on the Linux builds
# (not the sanitizer and fuzz builds, whose instrumentation fortify would get
# in the way of, nor the Windows cross build): stack protector and stack clash
# protection, fortified library calls where the code is optimised, and a
# read-only relocation table resolved at start.
option(GASFILL_HARDEN "Build with Debian's hardening flags (Linux, not with the sanitizers or fuzzers)"
       ON)
if(GASFILL_HARDEN AND NOT WIN32 AND NOT GASFILL_SANITIZE AND NOT GASFILL_BUILD_FUZZERS
   AND CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$")
    add_compile_options(-fstack-protector-strong -fstack-clash-protection
                        $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i.86)$")
        add_compile_options(-fcf-protection)
    endif()
    add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
