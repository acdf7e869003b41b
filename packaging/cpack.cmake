# The Debian package: cpack -G DEB in a Release build folder. Its Depends are worked out from
# the binaries by dpkg-shlibdeps, so they name the Qt 6 libraries the program really links.
# No maintainer scripts: Debian's triggers update the desktop, icon and manual databases.
set(GROCELLA_PACKAGE_MAINTAINER "The Grocella developers <maintainers@grocella.example>"
  CACHE STRING "The maintainer named in the Debian package")

set(CPACK_PACKAGE_NAME grocella)
set(CPACK_PACKAGE_VENDOR "The Grocella developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "grocery catalogue and shopping lists printed in aisle order")
set(CPACK_PACKAGE_DESCRIPTION
  "Grocella is a desktop shopping-list manager for one household. It keeps a catalogue of \
grocery items filed under the areas of a store, each with its aisle and its price in two \
markets, builds a shopping list from it, sorts the list into the aisle order of the market \
and prints it.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${GROCELLA_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The help needs Qt's SQLite driver, which the program loads at run time and dpkg-shlibdeps
# therefore cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")

include(CPack)
