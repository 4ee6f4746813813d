# A stand-alone Windows folder: beside the programs, every DLL they and their modules load (Qt's, GMP's,
# MPFR's, the GCC runtime) and the Qt plugins they need, each DLL found from the imports of
# the programs and plugins rather than listed by hand. Works with Qt 6.4, whose deployment
# script has no cross-build support. The DLLs are looked for in the folders of the
# libraries the build found (Qt's, every prefix of the cross build's root path) and the
# compiler's own runtime folders. An import found nowhere fails the install unless the
# cross compiler has an import library for it: that is Windows' own DLL.
function(trelicas_install_windows_runtime)
    cmake_parse_arguments(ARG "" "" "TARGETS;MODULES;PLUGINS;QT_TRANSLATIONS" ${ARGN})

    # Qt's own texts, beside the program: qt.conf makes the program's folder Qt's prefix,
    # whose translations/ Qt reads (its plugins it finds in the program's folder anyway).
    set(qt_conf "${CMAKE_CURRENT_BINARY_DIR}/qt.conf")
    file(WRITE "${qt_conf}" "[Paths]\nPrefix = .\n")
    install(FILES "${qt_conf}" DESTINATION .)
    foreach(name IN LISTS ARG_QT_TRANSLATIONS)
        set(qm "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}/${name}.qm")
        if(NOT EXISTS "${qm}")
            message(FATAL_ERROR "No ${qm}: Qt's own translation ${name}")
        endif()
        install(FILES "${qm}" DESTINATION translations)
    endforeach()

    set(folders)
    get_target_property(qt_core Qt6::Core IMPORTED_LOCATION_RELEASE)
    if(NOT qt_core)
        get_target_property(qt_core Qt6::Core IMPORTED_LOCATION)
    endif()
    get_filename_component(qt_bin "${qt_core}" DIRECTORY)
    list(APPEND folders "${qt_bin}")
    foreach(prefix IN LISTS CMAKE_FIND_ROOT_PATH)
        list(APPEND folders "${prefix}/bin")
    endforeach()
    foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
            OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(IS_ABSOLUTE "${found}")
            get_filename_component(folder "${found}" DIRECTORY)
            list(APPEND folders "${folder}")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES folders)

    # The import libraries of Windows' own DLLs, by the cross compiler's search path.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libkernel32.a
        OUTPUT_VARIABLE kernel32 OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(system_imports "${kernel32}" DIRECTORY)

    set(executables)
    foreach(target IN LISTS ARG_TARGETS)
        list(APPEND executables "$<TARGET_FILE:${target}>")
    endforeach()
    # The program's own modules (the truss editor's), installed by their own rule: only
    # what they import is looked for here.
    set(modules)
    foreach(module IN LISTS ARG_MODULES)
        list(APPEND modules "$<TARGET_FILE:${module}>")
    endforeach()
    set(plugins)
    set(plugin_folders)
    foreach(plugin IN LISTS ARG_PLUGINS)
        get_target_property(type ${plugin} QT_PLUGIN_TYPE)
        list(APPEND plugins "$<TARGET_FILE:${plugin}>")
        list(APPEND plugin_folders "${type}")
    endforeach()

    # CMake looks a DLL up by its name in lower case, as Windows would: on this file system
    # the folders need a lower-case name for each DLL, which here are links in the build.
    set(lower_case "${CMAKE_BINARY_DIR}/runtime-dll-names")
    install(CODE "
        file(REMOVE_RECURSE \"${lower_case}\")
        file(MAKE_DIRECTORY \"${lower_case}\")
        foreach(folder ${folders})
            file(GLOB dlls \"\${folder}/*.dll\" \"\${folder}/*.DLL\")
            foreach(dll IN LISTS dlls)
                get_filename_component(name \"\${dll}\" NAME)
                string(TOLOWER \"\${name}\" name)
                if(NOT EXISTS \"${lower_case}/\${name}\")
                    file(CREATE_LINK \"\${dll}\" \"${lower_case}/\${name}\" SYMBOLIC)
                endif()
            endforeach()
        endforeach()
        set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
        set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
        set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND \"${CMAKE_OBJDUMP}\")
        set(destination \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
        set(plugins \"${plugins}\")
        set(plugin_folders \"${plugin_folders}\")
        file(GET_RUNTIME_DEPENDENCIES
            EXECUTABLES ${executables}
            MODULES \${plugins} ${modules}
            DIRECTORIES \"${lower_case}\"
            PRE_EXCLUDE_REGEXES \"^[Aa][Pp][Ii]-[Mm][Ss]-\" \"^[Ee][Xx][Tt]-[Mm][Ss]-\"
            RESOLVED_DEPENDENCIES_VAR resolved
            UNRESOLVED_DEPENDENCIES_VAR unresolved)
        foreach(dll IN LISTS unresolved)
            string(TOLOWER \"\${dll}\" name)
            string(REGEX REPLACE \"\\\\.dll\$\" \"\" name \"\${name}\")
            if(NOT EXISTS \"${system_imports}/lib\${name}.a\")
                message(FATAL_ERROR \"No folder holds \${dll}, which the programs need\")
            endif()
        endforeach()
        set(installed)
        foreach(link IN LISTS resolved)
            file(REAL_PATH \"\${link}\" dll)
            file(INSTALL \"\${dll}\" DESTINATION \"\${destination}\")
            get_filename_component(name \"\${dll}\" NAME)
            list(APPEND installed \"\${destination}/\${name}\")
        endforeach()
        foreach(plugin folder IN ZIP_LISTS plugins plugin_folders)
            file(INSTALL \"\${plugin}\" DESTINATION \"\${destination}/\${folder}\")
            get_filename_component(name \"\${plugin}\" NAME)
            list(APPEND installed \"\${destination}/\${folder}/\${name}\")
        endforeach()
        if(CMAKE_INSTALL_DO_STRIP)
            foreach(file IN LISTS installed)
                execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${file}\" COMMAND_ERROR_IS_FATAL ANY)
            endforeach()
        endif()
    ")
endfunction()
