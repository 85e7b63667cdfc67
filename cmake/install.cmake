# What `cmake --install` lays out, and the Debian package made from it (`cpack -G DEB`).
# The programs find the drive's install tree beside them (<prefix>/share/vorn/drive), so the
# same layout works under /usr, /usr/local or any prefix.
include(GNUInstallDirs)

install(TARGETS tabrix webrova tabrix-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (the package's) also drops the compiler's .comment and .note sections, as
# Debian's own packaging does.
install(CODE "set(VORN_OBJCOPY \"${CMAKE_OBJCOPY}\")\nset(VORN_BINDIR \"${CMAKE_INSTALL_BINDIR}\")")
install(CODE [[
    if(CMAKE_INSTALL_DO_STRIP)
        foreach(program tabrix webrova tabrix-cli)
            execute_process(COMMAND "${VORN_OBJCOPY}" --remove-section=.comment
                                    --remove-section=.note
                                    "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${VORN_BINDIR}/${program}"
                            COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()
]])
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/drive/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vorn/drive
        USE_SOURCE_PERMISSIONS)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/tabrix.desktop
              ${PROJECT_SOURCE_DIR}/data/desktop/webrova.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The native database file's type, which a file manager opens with tabrix, and the programs'
# software-centre entries.
install(FILES ${PROJECT_SOURCE_DIR}/data/mime/tabrix.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${PROJECT_SOURCE_DIR}/data/metainfo/example.vorn.tabrix.metainfo.xml
              ${PROJECT_SOURCE_DIR}/data/metainfo/example.vorn.webrova.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Icons: the hand-drawn SVG for every size, and PNGs from the drawing the windows use.
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/tabrix.svg ${PROJECT_SOURCE_DIR}/data/icons/webrova.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
set(VORN_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
add_custom_command(OUTPUT ${VORN_ICON_DIR}/256/tabrix.png
    COMMAND icons ${VORN_ICON_DIR}
    DEPENDS icons
    COMMENT "Drawing the program icons")
add_custom_target(program_icons ALL DEPENDS ${VORN_ICON_DIR}/256/tabrix.png)
foreach(size 16 24 32 48 64 128 256)
    install(FILES ${VORN_ICON_DIR}/${size}/tabrix.png ${VORN_ICON_DIR}/${size}/webrova.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# tabrix-cli's bash completion, where bash-completion looks for it when the command is typed.
install(FILES ${PROJECT_SOURCE_DIR}/data/completion/tabrix-cli
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

# Manual pages, compressed as Debian wants them.
foreach(page tabrix webrova tabrix-cli)
    set(compressed ${CMAKE_BINARY_DIR}/man/${page}.1.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
        COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/data/man/${page}.1 > ${compressed}
        DEPENDS ${PROJECT_SOURCE_DIR}/data/man/${page}.1)
    list(APPEND VORN_MAN_PAGES ${compressed})
    install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_custom_target(man_pages ALL DEPENDS ${VORN_MAN_PAGES})

# The package's own papers: copyright, and a changelog compressed as policy asks (the package
# is native: its own changelog is changelog.gz).
set(VORN_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/vorn)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
    COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/data/package/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/data/package/changelog)
add_custom_target(package_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/data/package/copyright DESTINATION ${VORN_DOC_DIR})
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${VORN_DOC_DIR}
        RENAME changelog.gz)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorn)
set(CPACK_PACKAGE_VENDOR "Ostravic Data Systems")
set(CPACK_PACKAGE_CONTACT "Vorn maintainers <maintainers@vorn.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "matrix editor with statistics, and a web portal with a thought pad")
# One paragraph: CPack indents each line by the one blank the control file wants.
set(CPACK_PACKAGE_DESCRIPTION
    "Tabrix creates, edits and analyses one matrix of text data: records\nin rows, fields in columns, loaded from its own files, CSV or Access\ntables, with summary statistics, correlation, t-tests, ANOVA,\nforecasting and more. Webrova is a portal window with search engines,\nfavourites, mail, a clock and a thought pad.")
# Every link and the off-line launcher go through xdg-open; the fonts show every script and emoji
# on screen and on paper.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, fonts-noto-cjk, fonts-noto-color-emoji")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
