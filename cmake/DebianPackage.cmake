# The Debian package (`make package`): build/tarvolin_<version>_<arch>.deb.
# CPack packs what the install rules put under /usr; `make package-check`
# (tools/package-check.sh) runs lintian and the validators on the result.
include(GNUInstallDirs)

set(tarvolin_packaging ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(tarvolin_packaging_out ${CMAKE_CURRENT_BINARY_DIR}/packaging)

# Debian wants the changelog and the manual page compressed, without a name or
# time stamp in the gzip header, so the package builds the same every time.
set(tarvolin_gzipped)
foreach(doc changelog tarvolin.1)
  set(out ${tarvolin_packaging_out}/${doc})
  add_custom_command(
    OUTPUT ${out}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${tarvolin_packaging}/${doc} ${out}
    COMMAND gzip -9nf ${out}
    DEPENDS ${tarvolin_packaging}/${doc}
    VERBATIM)
  list(APPEND tarvolin_gzipped ${out}.gz)
endforeach()
add_custom_target(tarvolin_package_docs ALL DEPENDS ${tarvolin_gzipped})

install(TARGETS tarvolin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# CPack's strip keeps the compiler's notes; drop them as dh_strip does.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/tarvolin\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()")
install(FILES ${tarvolin_packaging}/tarvolin.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${tarvolin_packaging}/org.tarvolin.Tarvolin.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES resources/icons/app_icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME tarvolin.svg)
install(FILES ${tarvolin_packaging_out}/tarvolin.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# A native package: its changelog is changelog.gz, not changelog.Debian.gz.
install(FILES ${tarvolin_packaging}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tarvolin)
install(FILES ${tarvolin_packaging}/copyright ${tarvolin_packaging_out}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvolin)
set(CPACK_PACKAGE_VENDOR "The Tarvolin developers")
set(CPACK_PACKAGE_CONTACT "The Tarvolin developers <developers@tarvolin.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://tarvolin.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reference calculator for intensive-care physicians")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${tarvolin_packaging}/description.txt)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# dpkg-shlibdeps finds the libraries the program links. What Qt loads at run
# time it cannot see, so it is named here: libqt6svg6 holds the SVG image and
# icon-engine plugins that draw every icon (the platform, image-format and
# input plugins come with libqt6gui6, which the program links), fonts-wine
# holds Tahoma, fonts-liberation2 the faces metric-compatible with the Times
# New Roman and Arial the reference documents name (so they are laid out as on
# Windows, whatever else the machine has), and qt6-translations-l10n Qt's own
# Russian texts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6 (>= 6.4), fonts-wine, fonts-liberation2, qt6-translations-l10n")

include(CPack)
