# Warnings for every target of ours. They become errors only where TRELICAS_WERROR asks
# (the presets the test command uses), so a newer compiler never breaks someone else's build.
option(TRELICAS_WERROR "Treat compiler warnings as errors" OFF)
# The stricter set careful libraries build with (fmt's FMT_PEDANTIC): silent narrowing and
# sign changes, shadowed names, C casts, null dereferences the optimiser can see, float
# promoted to double. On in the presets; the code is clean under it.
option(TRELICAS_PEDANTIC "Add the stricter warnings of GCC and Clang" OFF)

set(trelicas_pedantic_warnings -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast -Wnull-dereference
    -Wdouble-promotion -Wcast-qual -Wformat=2 -Wundef -Woverloaded-virtual -Wnon-virtual-dtor)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND trelicas_pedantic_warnings -Wduplicated-cond -Wlogical-op)
endif()

# GCC 12 at -O3 (a Release build, the Windows one) takes libstdc++'s own string
# concatenation for an overlapping copy (GCC bug 105329): a false alarm in its headers,
# not in ours.
set(trelicas_false_alarms)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    list(APPEND trelicas_false_alarms -Wno-restrict)
endif()

function(trelicas_warnings target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 /utf-8 $<$<BOOL:${TRELICAS_WERROR}>:/WX>)
    else()
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<BOOL:${TRELICAS_WERROR}>:-Werror>
                                                 ${trelicas_false_alarms})
        if(TRELICAS_PEDANTIC)
            target_compile_options(${target} PRIVATE ${trelicas_pedantic_warnings})
        endif()
    endif()
endfunction()

# Qt code of ours: no silent conversions from char* to QString.
function(trelicas_qt_defaults target)
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
endfunction()
