# Translations. Texts a person reads are written in English in the code and translated in
# one Qt Linguist file per room, ROOM/translations/trelicas_ROOM_pt_BR.ts. The room's
# target embeds its compiled translations under :/i18n/, so every program that links the
# room carries them, and the start-up (platform/translations.h) installs whichever match
# the user's language.
#
#     trelicas_add_translations(<target> <ts file>... [TEXTS_OF <room target>] [ALSO_READS <source>...])
#
# TEXTS_OF: the texts are those of another target, embedded in <target>; for the core,
# which has no Qt and whose refusals the platform room translates where they are shown.
# ALSO_READS: sources of the room in no such target, a program's main.cpp, whose texts
# the room's file holds too.
# `cmake --build build --target update_translations` brings every .ts file up to date with
# the code (lupdate); then fill in the new <translation> elements. The window's form is
# left out: its captions are the design's own and are never translated.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

function(trelicas_add_translations target)
    cmake_parse_arguments(ARG "" "TEXTS_OF" "ALSO_READS" ${ARGN})
    set(ts_files ${ARG_UNPARSED_ARGUMENTS})
    if(NOT ts_files)
        message(FATAL_ERROR "trelicas_add_translations(${target}): no .ts files")
    endif()
    set(texts ${target})
    if(ARG_TEXTS_OF)
        set(texts ${ARG_TEXTS_OF})
    endif()
    get_target_property(source_dir ${texts} SOURCE_DIR)
    get_target_property(sources ${texts} SOURCES)
    list(FILTER sources EXCLUDE REGEX "\\.(ui|qrc)$")
    list(TRANSFORM sources PREPEND "${source_dir}/" REGEX "^[^/]")
    foreach(source ${ARG_ALSO_READS})
        list(APPEND sources ${CMAKE_CURRENT_SOURCE_DIR}/${source})
    endforeach()
    list(TRANSFORM ts_files PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/" REGEX "^[^/]")
    # A new room's file starts empty here; Qt's own rule for a missing one would write an
    # empty file over what update_translations has found since.
    foreach(ts ${ts_files})
        if(NOT EXISTS ${ts})
            get_filename_component(name ${ts} NAME_WE)
            string(REGEX REPLACE "^.*_([a-z][a-z]_[A-Z][A-Z])$" "\\1" language ${name})
            file(WRITE ${ts} "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"${language}\">\n</TS>\n")
        endif()
    endforeach()
    # The suite checks every file against the texts of its sources (tests/check-translations).
    foreach(ts ${ts_files})
        set_property(GLOBAL APPEND PROPERTY TRELICAS_TS_FILES ${ts})
        set_property(GLOBAL PROPERTY TRELICAS_TS_SOURCES_${ts} ${sources})
    endforeach()
    qt_add_lupdate(${texts} TS_FILES ${ts_files} SOURCES ${sources}
        # No line numbers in the .ts files, so that moving code does not touch them; the
        # core marks its texts with `translatable(context, source)` (truss/rejections.h).
        # Only our own headers are read, not the libraries'.
        INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}
        OPTIONS -locations none -tr-function-alias QT_TRANSLATE_NOOP+=translatable)
    qt_add_lrelease(${texts} TS_FILES ${ts_files} QM_FILES_OUTPUT_VARIABLE qm_files NO_TARGET_DEPENDENCY
        OPTIONS -silent)
    add_dependencies(${target} ${texts}_lrelease)
    # Uncompressed: a translator reads them where they lie, and start-up does not pay for a
    # decompressor (some 0.8 MB and 0.5 ms the first time).
    qt_add_resources(${target} "${texts}_translations" PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}
        FILES ${qm_files} OPTIONS --no-compress)
endfunction()
