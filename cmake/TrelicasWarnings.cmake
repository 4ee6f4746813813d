# Warnings for every target of ours. They become errors only where TRELICAS_WERROR asks
# (the presets the test command uses), so a newer compiler never breaks someone else's build.
option(TRELICAS_WERROR "Treat compiler warnings as errors" OFF)

function(trelicas_warnings target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 /utf-8 $<$<BOOL:${TRELICAS_WERROR}>:/WX>)
    else()
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<BOOL:${TRELICAS_WERROR}>:-Werror>)
    endif()
endfunction()

# Qt code of ours: no silent conversions from char* to QString.
function(trelicas_qt_defaults target)
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
endfunction()
