# Run by cpack on the packages it has made (CPACK_POST_BUILD_SCRIPTS).
#
# cpack gives each member of a .deb's outer ar archive (debian-binary, control.tar.gz,
# data.tar.gz) the mode its temporary file got from the builder's umask. dpkg-deb writes them
# all as 100644; so does this, in place, so that the umask leaves no trace in the package.
set(wanted_mode "100644  ")
set(mode_file "${CPACK_TOPLEVEL_DIRECTORY}/ar-member-mode")
file(WRITE "${mode_file}" "${wanted_mode}")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    file(READ "${package}" magic LIMIT 8)
    if(NOT magic STREQUAL "!<arch>\n")
        message(FATAL_ERROR "${package} is not an ar archive")
    endif()
    file(SIZE "${package}" size)
    set(offset 8)
    while(offset LESS size)
        # A member's header: name, time, owner, group, mode (8 characters at 40), size.
        file(READ "${package}" header OFFSET ${offset} LIMIT 60)
        string(SUBSTRING "${header}" 40 8 mode)
        string(SUBSTRING "${header}" 48 10 member_size)
        string(STRIP "${member_size}" member_size)
        if(NOT mode STREQUAL wanted_mode)
            math(EXPR at "${offset} + 40")
            execute_process(
                COMMAND dd "of=${package}" bs=1 seek=${at} count=8 conv=notrunc status=none
                INPUT_FILE "${mode_file}"
                COMMAND_ERROR_IS_FATAL ANY)
        endif()
        math(EXPR offset "${offset} + 60 + ${member_size} + ${member_size} % 2")
    endwhile()
endforeach()
file(REMOVE "${mode_file}")
