# gasfill_platform_sources(<target> [WINDOWS <files>...] [MACOS <files>...]
#                          [X11 <files>...] [POSIX <files>...]):
# the target's platform-specific files, one list a platform, in one call.
# POSIX files are those of both macOS and X11 (any system but Windows); the
# X11 ones are those of a system other than Windows and macOS.
function(gasfill_platform_sources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "WINDOWS;MACOS;X11;POSIX")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "gasfill_platform_sources(${target}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
    endif()
    if(WIN32)
        set(files ${arg_WINDOWS})
    elseif(APPLE)
        set(files ${arg_POSIX} ${arg_MACOS})
    else()
        set(files ${arg_POSIX} ${arg_X11})
    endif()
    if(files)
        target_sources(${target} PRIVATE ${files})
    endif()
endfunction()
