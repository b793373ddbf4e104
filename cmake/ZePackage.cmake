# The client's Debian package, built with CPack's DEB generator over the layout that
# `cmake --install` makes (/opt/apps/<package>/). The upgrade installs it with the package tool,
# after checking that it carries this package name. Built only on request, from an optimised and
# hardened build of its own (ZE_HARDENED):
#   bash scripts/build-package.sh          (build-package/<package>_<version>_<arch>.deb)
# Any build folder packages what it built: cpack --config <build>/CPackConfig.cmake -B <folder>.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${ZE_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${ZE_VERSION_TEXT})
set(CPACK_PACKAGE_VENDOR "Vemora Technologies")
set(CPACK_PACKAGE_CONTACT "Vemora Technologies <linux-client@vemora.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Vemora video meetings")
# Lines of the extended description stay within 80 characters (Debian policy 5.6.13): CPack puts
# each line of this text on a line of its own.
set(CPACK_PACKAGE_DESCRIPTION "Desktop client for Vemora cloud video meetings: sign in, join, host and
schedule meetings, share the screen, chat and record. Meeting links in the
browser (vemora://) open in the client.")
# The install rules write paths under opt/apps/, relative to the root of the target system.
set(CPACK_PACKAGING_INSTALL_PREFIX "/")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${ZE_DEBIAN_ARCH})
set(CPACK_DEBIAN_PACKAGE_SECTION net)
# The shared libraries' packages come from dpkg-shlibdeps (dpkg-dev); the engine library is loaded
# by name at run time, so the program names no package for it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${CMAKE_BINARY_DIR}/lib")
# The stand-in engine makes each user's web certificates with openssl and has the web engine trust
# them through certutil (standin/StandinWebCertificates.h); the package carries no key. The plugins
# Qt loads at run time come from packages that no library links, so dpkg-shlibdeps cannot name
# them: the SQLite driver of the accounts database (libqt5sql5-sqlite), the SVG icon and image
# plugins (libqt5svg5), and the X cursor library that the X11 platform loads for the cursor theme
# (libxcursor1). The platform, its OpenGL integration, the JPEG, GIF and icon formats and the
# network bearers are libqt5gui5's and libqt5network5's; the web engine's helper and data come with
# libqt5webenginecore5; the ring and enter sounds play through PulseAudio from libqt5multimedia5
# itself, with no plugin. The install road checks every library and plugin a running client maps
# against these (scripts/check_package_depends.py).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "openssl, libnss3-tools, libqt5sql5-sqlite, libqt5svg5, libxcursor1")
# The in-app upgrade installs through the desktop's privilege prompt; the toolkit's own dialogs
# (file choosers, their buttons) speak the interface's language with the toolkit's translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pkexec, qttranslations5-l10n")
include(CPack)

# What a Debian desktop expects of the package beyond the /opt tree: the icon in the hicolor theme at
# the sizes menus and docks ask for (scripts/draw_app_icons.py; the 32 x 32 one is the program's
# own), the copyright file, the changelog and the one lintian override the layout needs. The desktop
# entry's copy in /usr/share/applications is installed beside its original (src/app). The menu and
# link handler caches and the icon cache are refreshed by the file triggers of desktop-file-utils
# and hicolor-icon-theme when dpkg installs or removes files there, so the package has no
# maintainer scripts.
set(ZE_DEBIAN_DOCDIR "usr/share/doc/${ZE_PACKAGE_NAME}")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/packaging/icons/ DESTINATION usr/share/icons)
install(FILES ${CMAKE_SOURCE_DIR}/src/resources/images/${ZE_PACKAGE_NAME}.png
    DESTINATION usr/share/icons/hicolor/32x32/apps)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${ZE_DEBIAN_DOCDIR})
# The version has no Debian revision, which makes it a native package: its one changelog is
# changelog.gz (changelog.Debian.gz is the second changelog of a packaged upstream release).
# gzip -9n: the smallest file, without the name and time that would make each build's differ.
set(ZE_DEBIAN_CHANGELOG ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${ZE_DEBIAN_CHANGELOG}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/packaging/changelog ${CMAKE_BINARY_DIR}/packaging/changelog
    COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/packaging/changelog
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog VERBATIM)
add_custom_target(ze_debian_changelog ALL DEPENDS ${ZE_DEBIAN_CHANGELOG})
install(FILES ${ZE_DEBIAN_CHANGELOG} DESTINATION ${ZE_DEBIAN_DOCDIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides DESTINATION usr/share/lintian/overrides
    RENAME ${ZE_PACKAGE_NAME})

# What dh_strip also takes out of a package's programs besides their symbols: the compilers' and
# the linker's version notes (.comment).
install(CODE "
if(CMAKE_INSTALL_DO_STRIP)
    foreach(binary ${ZE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:vemora-client> ${ZE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:rtcsdk>
            ${ZE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:rtcsdk_media>)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${binary}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endif()")

# Everything the package holds, for a build that makes only the package (scripts/build-package.sh)
# and for the package's test.
add_custom_target(ze_package_contents)
add_dependencies(ze_package_contents vemora-client rtcsdk rtcsdk_media ze_bundle_ZeMeetingkit ze_bundle_ZeVirtualBackground
    ze_bundle_ZePlayer ze_bundle_ZeShareToolbar ze_bundle_ZeFECC ze_debian_changelog)
