# What the Windows zip holds besides the two programs: NAME=SOURCE, the name in
# the zip's folder and the file it comes from, relative to the project. The
# Markdown pages become .txt files that Notepad opens with a double click; their
# links to each other are renamed to match (GASFILL_ZIP_LINK_RENAMES). The
# package test checks every link of the pages against this list.
# A zip of gasfill-cli alone (a build without the window, GASFILL_ZIP_CLI_ONLY)
# has a README of its own, which does not describe gasfill.exe as there.
if(GASFILL_ZIP_CLI_ONLY)
    set(GASFILL_ZIP_README packaging/windows/README-cli.txt)
else()
    set(GASFILL_ZIP_README packaging/windows/README.txt)
endif()
set(GASFILL_ZIP_DOCUMENTS
    README.txt=${GASFILL_ZIP_README}
    LICENSE.txt=LICENSE
    COPYING-CoolProp.txt=calculation/eos/data/COPYING-CoolProp.txt
    guide.txt=docs/guide.md
    accuracy.txt=docs/accuracy.md
    data-sources.txt=docs/data-sources.md
    accuracy-plot.png=docs/accuracy-plot.png
    accuracy-plot.svg=docs/accuracy-plot.svg
    accuracy-deviations.tsv=docs/accuracy-deviations.tsv)

# OLD:NEW link targets, comma-separated: the Markdown pages' names in the zip.
set(GASFILL_ZIP_LINK_RENAMES "")
foreach(entry IN LISTS GASFILL_ZIP_DOCUMENTS)
    string(REPLACE "=" ";" parts "${entry}")
    list(GET parts 0 zip_name)
    list(GET parts 1 source)
    get_filename_component(source_name "${source}" NAME)
    if(source MATCHES "\\.md$")
        list(APPEND GASFILL_ZIP_LINK_RENAMES "${source_name}:${zip_name}")
    endif()
endforeach()
string(REPLACE ";" "," GASFILL_ZIP_LINK_RENAMES "${GASFILL_ZIP_LINK_RENAMES}")
