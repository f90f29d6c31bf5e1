# Read by cpack before it makes a package (CPACK_PROJECT_CONFIG_FILE).
#
# cpack writes SOURCE_DATE_EPOCH, when it is set, as the time of every file and archive member
# in the package. Unless the caller set it, it is the time of the source's last commit: the same
# for every build of one commit, wherever and whenever it runs. The release date in the
# metadata, the manual page and the changelog is the version's own and does not follow it.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(epoch "")
    if(EXISTS "${CPACK_PEERWISE_SOURCE_DIR}/.git")
        execute_process(
            COMMAND git -C "${CPACK_PEERWISE_SOURCE_DIR}" log -1 --format=%ct
            OUTPUT_VARIABLE epoch
            OUTPUT_STRIP_TRAILING_WHITESPACE
            ERROR_QUIET)
    endif()
    if(NOT epoch MATCHES "^[0-9]+$")
        # Not a git checkout (a source archive, say): midnight UTC of the release day.
        set(epoch "${CPACK_PEERWISE_RELEASE_EPOCH}")
    endif()
    set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()
