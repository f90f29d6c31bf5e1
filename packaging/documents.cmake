# The manual page, the Debian changelog and the copyright file, made from the version, the
# release date and note (top-level CMakeLists.txt) and the LICENSE file. Nothing in them
# depends on when, where or by whom the build runs.

# peerwise_days_since_epoch(<YYYY-MM-DD> <result>): days from 1970-01-01 to that date.
function(peerwise_days_since_epoch date result)
    if(NOT date MATCHES "^([0-9][0-9][0-9][0-9])-([01][0-9])-([0-3][0-9])$")
        message(FATAL_ERROR "'${date}' is not a date written YYYY-MM-DD")
    endif()
    set(year ${CMAKE_MATCH_1})
    set(month ${CMAKE_MATCH_2})
    set(day ${CMAKE_MATCH_3})
    # Leading zeros off, so that math() reads "08" as eight.
    string(REGEX REPLACE "^0" "" month ${month})
    string(REGEX REPLACE "^0" "" day ${day})
    # The civil-calendar day count, counting years from March so that the leap day comes last.
    if(month LESS_EQUAL 2)
        math(EXPR year "${year} - 1")
        math(EXPR month "${month} + 9")
    else()
        math(EXPR month "${month} - 3")
    endif()
    math(EXPR era "${year} / 400")
    math(EXPR year_of_era "${year} - ${era} * 400")
    math(EXPR day_of_year "(153 * ${month} + 2) / 5 + ${day} - 1")
    math(EXPR day_of_era
        "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
    set(${result} ${days} PARENT_SCOPE)
endfunction()

# peerwise_mail_date(<YYYY-MM-DD> <result>): midnight UTC of that day as mail writes dates,
# as a Debian changelog wants them: "Sun, 13 Dec 2026 00:00:00 +0000".
function(peerwise_mail_date date result)
    peerwise_days_since_epoch(${date} days)
    math(EXPR weekday "(${days} + 4) % 7") # 1970-01-01 was a Thursday
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    list(GET weekdays ${weekday} weekday_name)
    string(SUBSTRING ${date} 5 2 month)
    string(REGEX REPLACE "^0" "" month ${month})
    math(EXPR month "${month} - 1")
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET months ${month} month_name)
    string(SUBSTRING ${date} 0 4 year)
    string(SUBSTRING ${date} 8 2 day)
    set(${result} "${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

# peerwise_wrap(<text> <width> <first prefix> <next prefix> <result>): the text's words in
# lines of at most <width> characters, prefixes included.
function(peerwise_wrap text width first next result)
    string(REGEX REPLACE "[ \t\n]+" ";" words "${text}")
    set(lines "")
    set(line "${first}")
    set(line_is_empty TRUE)
    foreach(word IN LISTS words)
        string(LENGTH "${line} ${word}" length)
        if(line_is_empty)
            string(APPEND line "${word}")
            set(line_is_empty FALSE)
        elseif(length GREATER width)
            string(APPEND lines "${line}\n")
            set(line "${next}${word}")
        else()
            string(APPEND line " ${word}")
        endif()
    endforeach()
    set(${result} "${lines}${line}" PARENT_SCOPE)
endfunction()

peerwise_days_since_epoch(${PEERWISE_RELEASE_DATE} release_days)
# Midnight UTC of the release day: the time stamp of a build from a folder that is no git
# checkout (a source archive), where the last commit's time cannot be read.
math(EXPR PEERWISE_RELEASE_EPOCH "${release_days} * 86400")

# --- Manual page, section 1 (user commands), compressed as Debian installs manual pages ------

set(PEERWISE_MANUAL_FILE ${CMAKE_CURRENT_BINARY_DIR}/peerwise.1)
configure_file(peerwise.1.in ${PEERWISE_MANUAL_FILE} @ONLY)

# --- Changelog of the native package: one entry per version ----------------------------------

set(PEERWISE_CHANGELOG_FILE ${CMAKE_CURRENT_BINARY_DIR}/changelog)
peerwise_mail_date(${PEERWISE_RELEASE_DATE} PEERWISE_RELEASE_MAIL_DATE)
peerwise_wrap("${PEERWISE_RELEASE_NOTE}" 78 "  * " "    " PEERWISE_CHANGELOG_NOTE)
configure_file(changelog.in ${PEERWISE_CHANGELOG_FILE} @ONLY)

# --- Copyright file in Debian's machine-readable format, with the licence's own text ---------

set(PEERWISE_COPYRIGHT_FILE ${CMAKE_CURRENT_BINARY_DIR}/copyright)
set(license_file ${PROJECT_SOURCE_DIR}/LICENSE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${license_file})
file(READ ${license_file} license)
if(NOT license MATCHES "^MIT License\n\nCopyright \\(c\\) ([^\n]+)\n\n(Permission is .*[^\n])\n*$")
    message(FATAL_ERROR "${license_file} is no longer the MIT licence this build describes "
                        "in the copyright file: update packaging/copyright.in")
endif()
set(PEERWISE_COPYRIGHT "${CMAKE_MATCH_1}")
# Continuation lines start with a space; an empty line is written as " .".
string(REPLACE "\n" "\n " PEERWISE_LICENSE_TEXT " ${CMAKE_MATCH_2}")
string(REPLACE "\n \n" "\n .\n" PEERWISE_LICENSE_TEXT "${PEERWISE_LICENSE_TEXT}")
configure_file(copyright.in ${PEERWISE_COPYRIGHT_FILE} @ONLY)

# --- Compressed with gzip -n -9: no name or time in the header, the same bytes on every build

find_program(PEERWISE_GZIP gzip REQUIRED)
foreach(document IN ITEMS ${PEERWISE_MANUAL_FILE} ${PEERWISE_CHANGELOG_FILE})
    add_custom_command(OUTPUT ${document}.gz
        COMMAND ${PEERWISE_GZIP} -n -9 --keep --force ${document}
        DEPENDS ${document}
        VERBATIM)
    list(APPEND compressed_documents ${document}.gz)
endforeach()
add_custom_target(peerwise_documents ALL DEPENDS ${compressed_documents})
