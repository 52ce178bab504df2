# Read by cpack at packaging time: dpkg-shlibdeps finds the private library in the staged tree.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${CPACK_TEMPORARY_DIRECTORY}/usr/${CPACK_ZEBLO_LIBRARY_DIR}")
