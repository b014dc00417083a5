# The Debian package of the installed tree (cmake --build BUILD --target package):
# BUILD/gustpanda_VERSION_ARCH.deb. Its dependencies are those of the program's libraries, as
# dpkg-shlibdeps finds them, and the fonts and the link opener that the game needs at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gustpanda)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Gust Panda developers <gustpanda@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade game of a panda dodging what the wind throws")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A panda stands on a branch while the wind throws fruit, balls, bottles, a
boomerang, a cactus, a hammer and a dozen other things at it from both
sides. Swipe, or press the left and right arrow keys, to dodge in the
direction the object flies: a dodge scores a point, anything else costs a
heart. The pace rises and the mix of objects widens as a run goes on, and
whatever ends a run is unlocked as an item.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-noto-color-emoji, xdg-utils")
include(CPack)

# The metainfo's screenshot, taken from the game itself in a window on a virtual display while
# building: BUILD/screenshots/gameplay.png, to be published where the metainfo says. It is not
# part of the package: software centres fetch screenshots from their address. The game logs a
# shot it cannot write and plays on, so the file is checked.
set(GP_SCREENSHOT_DIR ${CMAKE_BINARY_DIR}/screenshots)
file(MAKE_DIRECTORY ${GP_SCREENSHOT_DIR})
add_custom_command(OUTPUT ${GP_SCREENSHOT_DIR}/gameplay.png
  COMMAND ${CMAKE_COMMAND} -E rm -rf gameplay.png data
  COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:gustpanda> --size 1280x720 --data-dir data
    --script ${CMAKE_CURRENT_SOURCE_DIR}/screenshot.play
  COMMAND ${CMAKE_COMMAND} -E rm -rf data
  COMMAND test -s gameplay.png
  WORKING_DIRECTORY ${GP_SCREENSHOT_DIR}
  DEPENDS gustpanda ${CMAKE_CURRENT_SOURCE_DIR}/screenshot.play
  COMMENT "Taking the metainfo's screenshot")
add_custom_target(gustpanda_screenshot ALL DEPENDS ${GP_SCREENSHOT_DIR}/gameplay.png)
