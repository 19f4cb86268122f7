# Man pages, the package's documents and the Debian package (cpack -G DEB).
# Included from the top-level list, after the programs' targets exist.

# Man pages in section 6 (games), made at build time so they cannot drift
# from the programs, and in English whatever the build's locale: the tool's
# from its option parser (commands, options, exit statuses, examples), the
# game's from its --help by help2man, with the sections of
# packaging/<program>.h2m (SEE ALSO). The version comes from the project,
# not from the program. Both at 80 columns, whatever the terminal's width
# (COLUMNS).
find_program(HELP2MAN help2man REQUIRED)
find_program(GZIP gzip REQUIRED)
set(ccmandir ${CMAKE_BINARY_DIR}/man)
set(ccmanpages)
function(cc_manpage target summary)
    set(page ${ccmandir}/${target}.6)
    add_custom_command(OUTPUT ${page}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${ccmandir}
        COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=LANGUAGE
                --unset=COLUMNS LC_ALL=C
                ${HELP2MAN} --no-info --section=6 --version-string=${PROJECT_VERSION}
                --name=${summary} --include=${CMAKE_CURRENT_LIST_DIR}/${target}.h2m --output=${page}
                $<TARGET_FILE:${target}>
        COMMAND ${GZIP} -9nf ${page}
        DEPENDS ${target} ${CMAKE_CURRENT_LIST_DIR}/${target}.h2m
        COMMENT "Writing the man page of ${target}"
        VERBATIM)
    set(ccmanpages ${ccmanpages} ${page}.gz PARENT_SCOPE)
endfunction()
set(page ${ccmandir}/chinesecheckers-cli.6)
add_custom_command(OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ccmandir}
    COMMAND ${CMAKE_COMMAND} -E env --unset=LANGUAGE --unset=COLUMNS LC_ALL=C $<TARGET_FILE:makemanpage> > ${page}
    COMMAND ${GZIP} -9nf ${page}
    DEPENDS makemanpage
    COMMENT "Writing the man page of chinesecheckers-cli"
    VERBATIM)
set(ccmanpages ${page}.gz)
if(CC_GUI)
    cc_manpage(chinesecheckers "Chinese checkers on the star board")
endif()
add_custom_target(manpages ALL DEPENDS ${ccmanpages})
install(FILES ${ccmanpages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The licence and the history, where Debian keeps them.
set(ccdocdir ${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME})
set(ccchangelog ${CMAKE_BINARY_DIR}/changelog.Debian)
add_custom_command(OUTPUT ${ccchangelog}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/changelog ${ccchangelog}
    COMMAND ${GZIP} -9nf ${ccchangelog}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog
    VERBATIM)
add_custom_target(changelog ALL DEPENDS ${ccchangelog}.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${ccchangelog}.gz DESTINATION ${ccdocdir})

# The Debian package: configure a Release build with
# -DCMAKE_INSTALL_PREFIX=/usr (the programs then go to /usr/games), build,
# then cpack -G DEB. The desktop entry names the configured folders, so the
# package is made only from a build for /usr, and holds its files there.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Chinese Checkers developers <maintainers@users.noreply.c-seed-e9789d0c.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Chinese checkers for 2, 3, 4 or 6 players, against friends or the computer")
# CPack puts the summary first and indents this text as the control file wants.
set(CPACK_PACKAGE_DESCRIPTION "Chinese checkers for 2, 3, 4 or 6 players on the 121-hole six-pointed star.
Each player is a human playing with the mouse or the keyboard, or the computer,
which plays at random, by an alpha-beta search with one of four heuristics at a
chosen depth (in games of two), or as the Expert, the strongest player, which
plays any number of players and searches deeper move by move within a time
limit. A commentary window shows the search's statistics.

The command-line tool chinesecheckers-cli asks the same computer player for
moves, plays matches between computer players and measures the search.")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Runtime dependencies from the binaries' libraries, by dpkg-shlibdeps; and
# the windows' fonts, which no library names: their layouts are designed for
# Liberation's metrics.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
# Help hands the page to xdg-open. Chinese and Japanese need a CJK font:
# Noto Sans CJK draws each of them with its own forms of the characters
# (Simplified, Traditional, Japanese) and is the CJK font of Debian's desktops.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, fonts-noto-cjk")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CC_PACKAGE_PREFIX ${CMAKE_INSTALL_PREFIX})
configure_file(${CMAKE_CURRENT_LIST_DIR}/checkprefix.cmake.in ${CMAKE_BINARY_DIR}/checkprefix.cmake @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_BINARY_DIR}/checkprefix.cmake)
include(CPack)
