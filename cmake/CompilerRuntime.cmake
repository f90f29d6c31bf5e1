# peerwise_compiler_runtime_dll(<dll> <variable>): the full path of one of the mingw-w64
# compiler's runtime DLLs (libstdc++-6.dll, ...), which a program built for Windows needs
# beside it; stops the configuration where the compiler has none.
function(peerwise_compiler_runtime_dll dll variable)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${dll_path}" OR NOT EXISTS "${dll_path}")
        message(FATAL_ERROR "The compiler's runtime ${dll} is not found: install the "
                            "mingw-w64 compilers with tools/setup-deps windows")
    endif()
    file(REAL_PATH "${dll_path}" dll_path)
    set(${variable} "${dll_path}" PARENT_SCOPE)
endfunction()
