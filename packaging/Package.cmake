# The Debian package (scripts/package builds it): what `cmake --install`
# puts under /usr, with the libraries it links found by dpkg-shlibdeps and
# the parts of the system it loads at run time named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME curbside)
set(CPACK_PACKAGE_VENDOR "Curbside")
set(CPACK_PACKAGE_CONTACT "Curbside developers <curbside@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "A penniless newcomer keeps health, hunger and thirst up by searching bins,\nselling waste, begging and scratching lottery tickets; a story mode of ten\nlevels comes beside it.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded by name rather than linked: the GL drivers (a window, or EGL without
# one for headless screenshots), SDL itself (when a window, sound or a
# gamepad opens) and its sound and display back ends.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1, libegl-mesa0, libgl1-mesa-dri, libsdl2-2.0-0")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
