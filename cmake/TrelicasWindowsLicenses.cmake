# The licences the Windows folder owes for the libraries it ships, taken from the Debian
# packages the cross build used (scripts/windows-build builds each from its Debian source
# package, at the version of the host's development package): each package's copyright
# file as Debian ships it, the common licences those files refer to, and a note naming
# each library, its version and its source package. Read at configure time from the
# build machine's /usr/share/doc and /usr/share/common-licenses.
function(trelicas_install_windows_licenses)
    # library | what of it ships | the Debian package whose copyright file and version count
    set(libraries
        "Qt 6|Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms\\qwindows.dll, styles\\qwindowsvistastyle.dll, translations\\qtbase_pt_BR.qm, with the third-party code Qt bundles (FreeType, HarfBuzz, libpng, libjpeg, zlib, PCRE2 and the others its copyright file lists)|qt6-base-dev"
        "GMP|libgmp-10.dll|libgmp-dev"
        "MPFR|libmpfr-6.dll|libmpfr-dev"
        "NLopt|libnlopt.dll|libnlopt-dev"
        "GCC runtime libraries|libstdc++-6.dll, libgcc_s_seh-1.dll (GPL 3 with the GCC Runtime Library Exception)|gcc-mingw-w64-x86-64-posix-runtime"
        "mingw-w64 winpthreads|libwinpthread-1.dll|mingw-w64-x86-64-dev"
        "Eigen|compiled into the programs (headers only)|libeigen3-dev"
        "JSON for Modern C++ (nlohmann/json)|compiled into trelicas-calc.exe (headers only)|nlohmann-json3-dev")
    set(out "${CMAKE_BINARY_DIR}/licenses")
    file(REMOVE_RECURSE "${out}")
    file(MAKE_DIRECTORY "${out}")
    set(common)
    set(rows)
    foreach(entry IN LISTS libraries)
        string(REPLACE "|" ";" fields "${entry}")
        list(GET fields 0 name)
        list(GET fields 1 files)
        list(GET fields 2 package)
        execute_process(COMMAND dpkg-query -W "-f=\${source:Package}|\${source:Version}|\${Version}" ${package}
            OUTPUT_VARIABLE info RESULT_VARIABLE status ERROR_QUIET)
        set(copyright "/usr/share/doc/${package}/copyright")
        if(NOT status EQUAL 0 OR NOT EXISTS "${copyright}")
            message(FATAL_ERROR "No Debian package ${package} here, whose licence the Windows folder ships")
        endif()
        string(REPLACE "|" ";" info "${info}")
        list(GET info 0 source)
        list(GET info 1 source_version)
        list(GET info 2 version)
        configure_file("${copyright}" "${out}/${source}.txt" COPYONLY)
        file(READ "${copyright}" text)
        string(REGEX MATCHALL "/usr/share/common-licenses/[A-Za-z0-9.+-]*[A-Za-z0-9+-]" named "${text}")
        list(APPEND common ${named})
        string(APPEND rows "\n${name}\n  ships as:       ${files}\n  version:        ${version}\n"
            "  Debian source:  ${source} ${source_version}\n"
            "                  apt-get source ${source}=${source_version}\n"
            "                  https://snapshot.debian.org/package/${source}/${source_version}/\n"
            "  copyright file: licenses\\${source}.txt\n")
    endforeach()
    list(REMOVE_DUPLICATES common)
    set(licence_files)
    foreach(path IN LISTS common)
        if(EXISTS "${path}")
            file(REAL_PATH "${path}" real)
            get_filename_component(licence "${real}" NAME)
            configure_file("${real}" "${out}/${licence}.txt" COPYONLY)
            list(APPEND licence_files "${licence}.txt")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES licence_files)
    list(SORT licence_files)
    list(JOIN licence_files ", " licence_list)
    file(WRITE "${out}/README.txt"
        "The libraries Treliças de Macarrão ships, and their licences\n"
        "(As bibliotecas que acompanham o Treliças de Macarrão, e suas licenças)\n\n"
        "Treliças de Macarrão itself is under the MIT licence: LICENSE.txt, beside the programs.\n\n"
        "The libraries below are those of Debian 12, built for Windows from the Debian source\n"
        "packages named here, at these versions. Each licenses\\SOURCE.txt is that package's\n"
        "copyright file as Debian ships it; the licences those files refer to are here too:\n"
        "${licence_list}.\n"
        "Qt, GMP, MPFR and NLopt are separate DLLs beside the programs, which load them at start:\n"
        "a build of your own of the same library, under the same name, takes their place.\n"
        "${rows}")
    install(DIRECTORY "${out}/" DESTINATION licenses)
endfunction()
