# What an installed program brings: both programs and the truss editor's module, the desktop entry, the icon in the
# hicolor theme, the AppStream metainfo, the manual pages, the README and the licence; and the
# packages CPack makes of it (a .deb on Linux; on Windows a ZIP with Qt beside the program,
# the licences it owes and a short guide, and an installer of the same).
include(GNUInstallDirs)

if(WIN32)
    # One folder: Windows looks for a program's DLLs beside it, and Qt for its plugins in
    # the program's folder.
    install(TARGETS trelicas trelicas-calc RUNTIME DESTINATION .)
    # The truss editor's module, beside the program that loads it.
    install(TARGETS trelicas-editor LIBRARY DESTINATION . RUNTIME DESTINATION .)
    include(TrelicasWindowsRuntime)
    trelicas_install_windows_runtime(TARGETS trelicas trelicas-calc MODULES trelicas-editor
        PLUGINS Qt6::QWindowsIntegrationPlugin Qt6::QWindowsVistaStylePlugin
        QT_TRANSLATIONS qtbase_pt_BR)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
    include(TrelicasWindowsLicenses)
    trelicas_install_windows_licenses()
    # A short guide in Portuguese, with Windows' line ends for Notepad.
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/LEIAME.txt.in ${CMAKE_BINARY_DIR}/LEIAME.txt @ONLY
        NEWLINE_STYLE WIN32)
    install(FILES ${CMAKE_BINARY_DIR}/LEIAME.txt DESTINATION .)
else()
    install(TARGETS trelicas trelicas-calc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    # The truss editor's module, in the program's private library folder (platform/modulefiles).
    install(TARGETS trelicas-editor LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/trelicas)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/trelicas.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/io.github.trelicas.Trelicas.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    # The truss file's type; the desktop's file triggers (or update-mime-database) read it.
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/trelicas-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
            RENAME trelicas.xml)
    foreach(size 16 32 48 64 128 256)
        install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/trelicas-${size}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME trelicas.png)
    endforeach()
    foreach(page trelicas trelicas-calc)
        # Compressed, as the manual's folders expect.
        set(gz ${CMAKE_CURRENT_BINARY_DIR}/${page}.1.gz)
        add_custom_command(OUTPUT ${gz}
            COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/${page}.1 > ${gz}
            DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${page}.1 VERBATIM)
        list(APPEND manual_pages ${gz})
    endforeach()
    set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
    add_custom_command(OUTPUT ${changelog}
        COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/changelog > ${changelog}
        DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog VERBATIM)
    add_custom_target(manualpages ALL DEPENDS ${manual_pages} ${changelog})
    install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
    # The manual pages send the reader here for how the program computes.
    install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LEIAME.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

set(CPACK_PACKAGE_NAME trelicas)
set(CPACK_PACKAGE_VENDOR "The Treliças de Macarrão developers")
set(CPACK_PACKAGE_CONTACT "Treliças de Macarrão developers <trelicas@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sizes spaghetti truss bridges, member by member")
set(CPACK_PACKAGE_DESCRIPTION "Pick one of three truss models, type the load at mid-span and the two fixed
weights, and get every member's axial force, the spaghetti strands it needs, a
drawing of the truss and the bridge's total weight, with a one-page PDF report.
The command-line tool trelicas-calc runs the same calculation for scripts.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
if(WIN32)
    # The ZIP, and the installer (NSIS) from our own template in packaging/windows/.
    set(CPACK_GENERATOR ZIP NSIS)
    list(APPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
    set(CPACK_PACKAGE_INSTALL_DIRECTORY "Treliças de Macarrão")
    set(CPACK_NSIS_PACKAGE_NAME "Treliças de Macarrão")
    set(CPACK_TRELICAS_ICON ${PROJECT_SOURCE_DIR}/resources/trelicas.ico)
else()
    set(CPACK_GENERATOR DEB)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION science)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # The report embeds the Liberation fonts, and xdg-open opens it; Qt's own dialogs and
    # buttons speak Portuguese through Qt's translations. Both programs need Qt's platform
    # plugins (the tool its offscreen one), which no library pulls in. The shape optimiser
    # links NLopt (dpkg-shlibdeps finds it too, in the editor's module and the tool; named here
    # so it is never dropped).
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, xdg-utils, qt6-translations-l10n, libnlopt0")
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "evince | pdf-viewer")
    set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
endif()
include(CPack)
