# Run by cpack on its staging folder before it packs it (CPACK_PRE_BUILD_SCRIPTS).
#
# Where the build's AppStream warns that the metadata names no homepage, the package says why.
if(CPACK_PEERWISE_LINTIAN_OVERRIDES)
    set(overrides "${CPACK_TEMPORARY_DIRECTORY}/usr/share/lintian/overrides")
    file(MAKE_DIRECTORY "${overrides}")
    configure_file("${CPACK_PEERWISE_LINTIAN_OVERRIDES}" "${overrides}/peerwise" COPYONLY)
    file(CHMOD "${overrides}/peerwise" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endif()

# An install makes the folders it needs with the builder's umask, which a package must not
# carry: every folder in the package is rwxr-xr-x, as Debian wants. (Files are installed with
# the modes their install rules give them.)
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(entry IN LISTS entries)
    if(IS_DIRECTORY "${entry}" AND NOT IS_SYMLINK "${entry}")
        file(CHMOD "${entry}" DIRECTORY_PERMISSIONS
             OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
             WORLD_EXECUTE)
    endif()
endforeach()
