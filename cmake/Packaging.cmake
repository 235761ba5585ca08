# A Debian package of the installed program: `cpack -G DEB` in a build tree,
# or script/package. Its library dependencies are read off the binary.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME halvora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Halvora developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two-level star field animation for the desktop")
# The extended description as Debian wants it: lines of at most 80 columns.
set(CPACK_PACKAGE_DESCRIPTION [[
Halvora animates a star field on the whole screen. Fifty small stars in five
groups flicker in and out at random; at each group's centre of mass a larger
star of the group's colour is born, older ones decay, and while the dynamics
are on they drift toward their group's centre. A short series of prompts sets
the tick interval and the field's parameters; options on the command line set
their starting values. It also runs as a screensaver hack, and as the
background of a Wayland desktop with the layer-shell protocol (--wallpaper).]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Halvora developers <developers@halvora.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Wayland platform is a plugin, which no library dependency brings in.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

include(CPack)
