# gasfill_windows_resources(<target> <description>): gives a Windows program the gasfill icon, a
# version resource and the manifest that makes its code page UTF-8.
find_program(GASFILL_ICOTOOL icotool REQUIRED)

set(GASFILL_ICON_FILE ${PROJECT_BINARY_DIR}/packaging/windows/gasfill.ico)
if(NOT TARGET gasfill_icon)
    set(icon_dir ${PROJECT_SOURCE_DIR}/assets/icons/hicolor)
    set(icon_sizes 16x16 24x24 32x32 48x48 64x64 128x128)
    set(icon_pictures)
    foreach(size IN LISTS icon_sizes)
        list(APPEND icon_pictures ${icon_dir}/${size}/apps/org.gasfill.Gasfill.png)
    endforeach()
    set(large_picture ${icon_dir}/256x256/apps/org.gasfill.Gasfill.png)
    # The 256-pixel picture stays a PNG inside the .ico, as Windows expects for that size.
    add_custom_command(OUTPUT ${GASFILL_ICON_FILE}
        COMMAND ${GASFILL_ICOTOOL} --create --output=${GASFILL_ICON_FILE} ${icon_pictures}
                --raw=${large_picture}
        DEPENDS ${icon_pictures} ${large_picture}
        COMMENT "Making gasfill.ico")
    add_custom_target(gasfill_icon DEPENDS ${GASFILL_ICON_FILE})
endif()

function(gasfill_windows_resources target description)
    set(GASFILL_RC_PROGRAM ${target})
    set(GASFILL_RC_DESCRIPTION "${description}")
    set(GASFILL_MANIFEST_FILE ${PROJECT_SOURCE_DIR}/packaging/windows/gasfill.manifest)
    set(rc_file ${PROJECT_BINARY_DIR}/packaging/windows/${target}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in ${rc_file} @ONLY)
    target_sources(${target} PRIVATE ${rc_file})
    set_source_files_properties(${rc_file} PROPERTIES
        OBJECT_DEPENDS "${GASFILL_ICON_FILE};${GASFILL_MANIFEST_FILE}")
    add_dependencies(${target} gasfill_icon)
endfunction()
