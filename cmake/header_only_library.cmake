# gasfill_header_only_library(<target> <header> <package>): makes <target> an imported target
# for the build machine's <header> where find_package gave none. A cross build searches only
# the target's root, where Debian has no header-only libraries: <header>'s folder comes through
# a folder of its own, so that nothing else of /usr/include comes with it.
function(gasfill_header_only_library target header package)
    if(TARGET ${target})
        return()
    endif()
    find_path(include_root ${header} NO_CMAKE_FIND_ROOT_PATH NO_CACHE)
    if(NOT include_root)
        message(FATAL_ERROR "${header} not found: install ${package}")
    endif()
    cmake_path(GET header PARENT_PATH folder)
    set(own_root ${CMAKE_CURRENT_BINARY_DIR}/header-only/${folder})
    file(MAKE_DIRECTORY ${own_root})
    file(CREATE_LINK ${include_root}/${folder} ${own_root}/${folder} SYMBOLIC)
    add_library(${target} INTERFACE IMPORTED)
    target_include_directories(${target} INTERFACE ${own_root})
endfunction()
