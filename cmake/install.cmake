# What `cmake --install` puts under the prefix: the game in libexec (players
# start it through the launcher, which gives it the working directory it reads
# its assets from), the assets under share/mudfray keeping their src/Assets
# layout, the launcher in bin, a menu entry, an icon, the AppStream metainfo
# and the manual page. The three folders of the game's own are cache variables
# (relative to the prefix) so a distribution can use its own layout: Debian's
# package puts the launcher in games and the assets in share/games/mudfray.
include(GNUInstallDirs)

set(MUDFRAY_INSTALL_LAUNCHER_DIR "${CMAKE_INSTALL_BINDIR}" CACHE STRING
  "Folder of the mudfray launcher, relative to the prefix")
set(MUDFRAY_INSTALL_GAME_DIR "${CMAKE_INSTALL_LIBEXECDIR}/mudfray" CACHE STRING
  "Private folder of the game binary, relative to the prefix")
set(MUDFRAY_INSTALL_DATA_DIR "${CMAKE_INSTALL_DATADIR}/mudfray" CACHE STRING
  "Folder of the game's assets, relative to the prefix")

install(TARGETS mudfray RUNTIME DESTINATION "${MUDFRAY_INSTALL_GAME_DIR}")
install(DIRECTORY "${CMAKE_SOURCE_DIR}/src/Assets" DESTINATION "${MUDFRAY_INSTALL_DATA_DIR}/src")
install(FILES "${CMAKE_SOURCE_DIR}/data/mudfray.png"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps")
install(FILES "${CMAKE_SOURCE_DIR}/data/org.example.mudfray.metainfo.xml"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${CMAKE_SOURCE_DIR}/data/mudfray.6" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
# The score board is a program an administrator runs, with its own manual
# page; Debian's package of it adds the systemd unit (debian/).
install(TARGETS mudfray-board RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${CMAKE_SOURCE_DIR}/data/mudfray-board.1" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

# The launcher finds the installed files relative to itself, so the installed
# tree still works after `--prefix` at install time or a move.
function(mudfray_path_from_launcher out dir)
  cmake_path(ABSOLUTE_PATH dir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}")
  cmake_path(ABSOLUTE_PATH MUDFRAY_INSTALL_LAUNCHER_DIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
    OUTPUT_VARIABLE launcher_dir)
  file(RELATIVE_PATH relative "${launcher_dir}" "${dir}")
  # The script holds it in single quotes.
  string(REPLACE "'" "'\\''" relative "${relative}")
  set(${out} "${relative}" PARENT_SCOPE)
endfunction()
mudfray_path_from_launcher(MUDFRAY_DATA_FROM_LAUNCHER "${MUDFRAY_INSTALL_DATA_DIR}")
mudfray_path_from_launcher(MUDFRAY_GAME_DIR_FROM_LAUNCHER "${MUDFRAY_INSTALL_GAME_DIR}")
# The folders the launcher links into each player's folder; Config stays theirs.
file(GLOB asset_folders CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE "${CMAKE_SOURCE_DIR}/src/Assets"
  "${CMAKE_SOURCE_DIR}/src/Assets/*")
list(REMOVE_ITEM asset_folders Config)
list(JOIN asset_folders " " MUDFRAY_ASSET_FOLDERS)
configure_file("${CMAKE_SOURCE_DIR}/data/mudfray.sh.in" "${CMAKE_BINARY_DIR}/launcher/mudfray" @ONLY)
install(PROGRAMS "${CMAKE_BINARY_DIR}/launcher/mudfray" DESTINATION "${MUDFRAY_INSTALL_LAUNCHER_DIR}")

# The menu entry names the launcher by its full path, which is known only once
# the install runs (`--prefix`), and works where the launcher's folder is not
# on the menu's PATH.
install(CODE "
  set(MUDFRAY_DESKTOP_TEMPLATE [==[${CMAKE_SOURCE_DIR}/data/mudfray.desktop.in]==])
  set(MUDFRAY_DESKTOP_OUTPUT [==[${CMAKE_BINARY_DIR}/launcher/mudfray.desktop]==])
  set(MUDFRAY_LAUNCHER [==[${MUDFRAY_INSTALL_LAUNCHER_DIR}/mudfray]==])
  set(MUDFRAY_APPLICATIONS_DIR [==[${CMAKE_INSTALL_DATADIR}/applications]==])
  include([==[${CMAKE_SOURCE_DIR}/cmake/write_desktop_entry.cmake]==])
")
