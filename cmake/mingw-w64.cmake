# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (the posix thread model, which
# std::thread and the toolkit's threads need). Used for the toolkit's own build and for the
# program's: tools/build-windows passes it as CMAKE_TOOLCHAIN_FILE.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(PEERWISE_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PEERWISE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PEERWISE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${PEERWISE_MINGW_TRIPLET}-windres)

# Libraries and headers come from the target's tree (and the toolkit's prefix, which the
# caller adds to CMAKE_FIND_ROOT_PATH); programs such as moc are the host's.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${PEERWISE_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
