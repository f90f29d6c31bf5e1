# Compiler and linker flags for every target of the build: the folders the build happens in
# never reach the binaries, and optimised builds are hardened as Debian hardens its own
# packages. Included from the top-level CMakeLists.txt before any target is made.

# Source and build folders are written as "." and "build" in debug information and __FILE__,
# so two checkouts in different places build the same bytes (the build id is a hash over the
# debug information too). The build folder's map comes last: the last match wins.
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.")
if(NOT PROJECT_BINARY_DIR STREQUAL PROJECT_SOURCE_DIR)
    add_compile_options("-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
endif()

option(PEERWISE_HARDENING "Build with the hardening flags of Debian's own packages" ON)

# Sanitizer builds are left as they are: they check more than the hardening does, and
# _FORTIFY_SOURCE would route the calls AddressSanitizer intercepts through glibc's checked
# copies instead.
if(NOT PEERWISE_HARDENING OR PEERWISE_SANITIZE)
    set(PEERWISE_HARDENED OFF)
    return()
endif()

# Windows (mingw-w64): the PE linker lays out a relocatable, non-executable-data program
# (dynamicbase, nxcompat, high-entropy-va) by itself and refuses the ELF options. The stack
# protector needs its library at link time (libssp), and -fstack-clash-protection is left
# out: GCC 12 stops with an internal error on it in code with Windows' exception handling.
# _FORTIFY_SOURCE needs the optimiser: the C library refuses it, with a warning, at -O0.
set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")

if(WIN32)
    add_compile_options("$<${optimised}:-D_FORTIFY_SOURCE=2>" -fstack-protector-strong
                        -Wformat -Werror=format-security)
    add_link_options(-fstack-protector-strong -Wl,--dynamicbase -Wl,--nxcompat
                     -Wl,--high-entropy-va)
    set(PEERWISE_HARDENED OFF)
    message(STATUS "Hardening (Windows): -D_FORTIFY_SOURCE=2 -fstack-protector-strong, "
                   "dynamicbase, nxcompat, high-entropy-va")
    return()
endif()

# Position-independent executables, so the program loads at a random address.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)

# The flags themselves come from dpkg-buildflags with every hardening feature asked for, so
# the build follows the distribution's policy as it changes; only the optimisation and debug
# levels (the build type's business) and the folder maps (set above) are left out.
find_program(PEERWISE_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT PEERWISE_DPKG_BUILDFLAGS)
    message(WARNING "dpkg-buildflags (package dpkg-dev) not found: the program is built "
                    "without hardening (run tools/setup-deps build)")
    set(PEERWISE_HARDENED OFF)
    return()
endif()

function(peerwise_dpkg_buildflags variable result)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${PEERWISE_DPKG_BUILDFLAGS} --get ${variable}
        OUTPUT_VARIABLE flags
        OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "dpkg-buildflags --get ${variable} failed (${status})")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(g|O)|^-f(file|debug|macro)-prefix-map=")
    set(${result} ${flags} PARENT_SCOPE)
endfunction()

peerwise_dpkg_buildflags(CPPFLAGS cppflags)
peerwise_dpkg_buildflags(CXXFLAGS cxxflags)
peerwise_dpkg_buildflags(LDFLAGS ldflags)

# Newer dpkg adds these two with hardening=+all (features stackclash and branch); Debian 12's
# does not know them yet, so they are asked for here wherever the compiler takes them.
include(CheckCXXCompilerFlag)
set(extra_flags -fstack-clash-protection)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i.86)$")
    list(APPEND extra_flags -fcf-protection)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
    list(APPEND extra_flags -mbranch-protection=standard)
endif()
foreach(flag IN LISTS extra_flags)
    string(MAKE_C_IDENTIFIER "PEERWISE_HAS${flag}" supported)
    check_cxx_compiler_flag(${flag} ${supported})
    if(${supported} AND NOT flag IN_LIST cxxflags)
        list(APPEND cxxflags ${flag})
    endif()
endforeach()

foreach(flag IN LISTS cppflags)
    if(flag MATCHES "^-D_FORTIFY_SOURCE")
        add_compile_options("$<${optimised}:${flag}>")
    else()
        add_compile_options(${flag})
    endif()
endforeach()
add_compile_options(${cxxflags})
add_link_options(${ldflags})

# Whether the build is hardened in full, fortified functions included: the hardening test
# checks such a build's own program too.
if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    set(PEERWISE_HARDENED ON)
else()
    set(PEERWISE_HARDENED OFF)
endif()
list(JOIN cppflags " " shown_cppflags)
list(JOIN cxxflags " " shown_cxxflags)
list(JOIN ldflags " " shown_ldflags)
message(STATUS "Hardening: ${shown_cppflags} ${shown_cxxflags} ${shown_ldflags} (PIE)")
