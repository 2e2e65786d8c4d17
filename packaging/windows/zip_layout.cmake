# What the Windows zip holds besides the two programs: NAME=SOURCE, the name in
# the zip's folder and the file it comes from, relative to the project. The
# Markdown pages become .txt files that Notepad opens with a double click; their
# links to each other are renamed to match (GASFILL_ZIP_LINK_RENAMES). The
# package test checks every link of the pages against this list.
set(GASFILL_ZIP_DOCUMENTS
    README.txt=packaging/windows/README.txt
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
