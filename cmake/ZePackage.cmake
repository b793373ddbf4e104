# The client's Debian package, built with CPack's DEB generator over the layout that
# `cmake --install` makes (/opt/apps/<package>/). The upgrade installs it with the package tool,
# after checking that it carries this package name. Built only on request:
#   ninja -C build package        (or: cpack --config build/CPackConfig.cmake -B <folder>)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${ZE_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${ZE_VERSION_TEXT})
set(CPACK_PACKAGE_VENDOR "Vemora Technologies")
set(CPACK_PACKAGE_CONTACT "Vemora Technologies <linux-client@vemora.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Vemora video meetings")
set(CPACK_PACKAGE_DESCRIPTION "Desktop client for Vemora cloud video meetings: sign-in, joining, hosting and scheduling meetings, screen sharing, chat and recording.")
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
# The in-app upgrade installs through the desktop's privilege prompt.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pkexec")
include(CPack)
