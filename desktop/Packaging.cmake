# `cpack -G DEB` in the build folder: one Debian package, lumora, holding what
# `cmake --install` installs, under /usr.
set(CPACK_PACKAGE_NAME lumora)
set(CPACK_PACKAGE_VENDOR "Orvane")
set(LUMORA_PACKAGE_MAINTAINER "Lumora developers <lumora@localhost>" CACHE STRING
  "The Debian package's maintainer")
set(CPACK_PACKAGE_CONTACT "${LUMORA_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "movie-disc player with menus, and its authoring tool")
set(CPACK_PACKAGE_DESCRIPTION
  "Lumora plays movie discs: a CD, or a folder on a hard disk, whose feature\n\
film, audio languages, subtitles, special features and menu are described\n\
by one text file, LUMO.INI. The player, lumop, also plays media files from\n\
a playlist; discwright writes the description files, and lumo-check reports\n\
what the player says of one.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://lumora.invalid/")
# The libraries the programs are linked with come from dpkg-shlibdeps. libmpv and libavformat
# are opened at their first use (platform/media/LazyLibraries.cpp), so the packages that hold the
# versions built against are named here, with Qt's platform plugins and the fonts the player
# draws with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
get_property(lazy_libraries GLOBAL PROPERTY LUMORA_LAZY_LIBRARIES)
set(lazy_packages "")
foreach(soname ${lazy_libraries})
  execute_process(COMMAND dpkg-query -S "*/${soname}" OUTPUT_VARIABLE owner
    ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REGEX MATCH "^[^:,]+" owner "${owner}")
  if(NOT owner)
    message(FATAL_ERROR "No installed Debian package holds ${soname}")
  endif()
  list(APPEND lazy_packages ${owner})
endforeach()
list(JOIN lazy_packages ", " lazy_depends)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "${lazy_depends}, qt6-qpa-plugins, fonts-liberation2, fonts-ocr-a")
include(CPack)
