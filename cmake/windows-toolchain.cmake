# Cross-compiles for 64-bit Windows with Debian's mingw-w64 compilers, the posix flavour
# (the win32 one has no std::thread). The libraries built for Windows live in the
# prefixes listed in TRELICAS_WINDOWS_PREFIX (scripts/windows-build fills it in).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TRELICAS_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TRELICAS_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TRELICAS_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TRELICAS_MINGW}-windres)
set(CMAKE_OBJDUMP ${TRELICAS_MINGW}-objdump)
set(CMAKE_STRIP ${TRELICAS_MINGW}-strip)

# The toolchain file is read again for every try_compile, where only the environment
# and the variables named below reach it.
if(DEFINED ENV{TRELICAS_WINDOWS_PREFIX} AND NOT "$ENV{TRELICAS_WINDOWS_PREFIX}" STREQUAL "")
    set(TRELICAS_WINDOWS_PREFIX "$ENV{TRELICAS_WINDOWS_PREFIX}" CACHE STRING
        "Prefixes holding the libraries built for Windows" FORCE)
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TRELICAS_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${TRELICAS_MINGW} ${TRELICAS_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config must see only the Windows libraries' .pc files, never the machine's.
set(pkg_config_dirs)
foreach(prefix IN LISTS TRELICAS_WINDOWS_PREFIX)
    list(APPEND pkg_config_dirs ${prefix}/lib/pkgconfig)
endforeach()
list(JOIN pkg_config_dirs ":" pkg_config_dirs)
set(ENV{PKG_CONFIG_LIBDIR} "${pkg_config_dirs}")
set(ENV{PKG_CONFIG_PATH} "")
