# Writes the documents of zip_layout.cmake into FOLDER as the zip holds them:
#   cmake -DFOLDER=<folder> [-DGASFILL_ZIP_CLI_ONLY=ON] -P stage_documents.cmake
# The zip's build and the package test's link check both stage them so.
get_filename_component(top "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
include(${CMAKE_CURRENT_LIST_DIR}/zip_layout.cmake)
file(MAKE_DIRECTORY ${FOLDER})
foreach(entry IN LISTS GASFILL_ZIP_DOCUMENTS)
    string(REPLACE "=" ";" parts "${entry}")
    list(GET parts 0 zip_name)
    list(GET parts 1 source)
    if(zip_name MATCHES "\\.txt$")
        set(INPUT ${top}/${source})
        set(OUTPUT ${FOLDER}/${zip_name})
        set(RENAMES ${GASFILL_ZIP_LINK_RENAMES})
        include(${CMAKE_CURRENT_LIST_DIR}/windows_text.cmake)
    else()
        file(COPY_FILE ${top}/${source} ${FOLDER}/${zip_name})
    endif()
endforeach()
