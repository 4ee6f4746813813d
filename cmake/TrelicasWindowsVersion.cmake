# The Windows file properties of a program (VERSIONINFO: product, version, company,
# description) from the project's version, through a resource script of its own.
function(trelicas_windows_version target description)
    get_target_property(TRELICAS_FILE_STEM ${target} OUTPUT_NAME)
    if(NOT TRELICAS_FILE_STEM)
        set(TRELICAS_FILE_STEM ${target})
    endif()
    set(TRELICAS_FILE_NAME "${TRELICAS_FILE_STEM}.exe")
    set(TRELICAS_FILE_DESCRIPTION "${description}")
    set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc")
    configure_file("${PROJECT_SOURCE_DIR}/resources/version.rc.in" "${script}" @ONLY)
    target_sources(${target} PRIVATE "${script}")
endfunction()
