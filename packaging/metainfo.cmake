# Writes the AppStream metadata in the form the AppStream of the system it is built on takes.
#
# AppStream 1.0 names the developer in <developer id="..."><name>, deprecates <developer_name>,
# and warns that a desktop application has no homepage; AppStream 0.16 knows <developer_name>
# alone. What appstreamcli says of the metadata decides, not its version number; where it is
# missing, the metadata takes today's form.
#
# Peerwise has no homepage and names none: no web address would be true. Where the validator
# warns of that, the Debian package carries a lintian override that says so (lintian reads the
# validator's warning as a failure), and the tests let that one warning through.

find_program(PEERWISE_APPSTREAMCLI appstreamcli)

set(modern_developer
    "<developer id=\"org.peerwise\">\n    <name>${PEERWISE_DEVELOPER}</name>\n  </developer>")
set(PEERWISE_METAINFO_DEVELOPER "<developer_name>${PEERWISE_DEVELOPER}</developer_name>")
set(PEERWISE_LINTIAN_OVERRIDES "")
if(PEERWISE_APPSTREAMCLI)
    set(probe ${CMAKE_CURRENT_BINARY_DIR}/appstream-probe/${PEERWISE_APP_ID}.metainfo.xml)
    configure_file(peerwise.metainfo.xml.in ${probe} @ONLY)
    execute_process(
        COMMAND ${PEERWISE_APPSTREAMCLI} validate --no-net --no-color --pedantic ${probe}
        OUTPUT_VARIABLE said
        ERROR_VARIABLE said)
    if(said MATCHES "developer-name-tag-deprecated")
        set(PEERWISE_METAINFO_DEVELOPER ${modern_developer})
    endif()
    if(said MATCHES "url-homepage-missing")
        set(PEERWISE_LINTIAN_OVERRIDES ${CMAKE_CURRENT_SOURCE_DIR}/lintian-overrides)
    endif()
else()
    set(PEERWISE_METAINFO_DEVELOPER ${modern_developer})
    set(PEERWISE_LINTIAN_OVERRIDES ${CMAKE_CURRENT_SOURCE_DIR}/lintian-overrides)
endif()
message(STATUS "AppStream metadata: ${PEERWISE_METAINFO_DEVELOPER}")

configure_file(peerwise.metainfo.xml.in ${PEERWISE_METAINFO_FILE} @ONLY)
