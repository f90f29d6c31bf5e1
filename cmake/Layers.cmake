# The program's folders are layers, lowest first: runtime, calculator, widgets, desktop,
# windows. Each is one library whose include directory reaches only the targets that link it,
# that is the folders above it, so a header of a higher folder is not found from a lower one
# and such an include fails to build. A folder in an include's path would get around that,
# so includes of the program's own headers name the file alone; this check holds to it.
foreach(folder IN ITEMS runtime calculator widgets desktop windows)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
         "${PROJECT_SOURCE_DIR}/${folder}/*.h" "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" pathed REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]*/")
        if(pathed)
            file(RELATIVE_PATH name "${PROJECT_SOURCE_DIR}" "${source}")
            message(FATAL_ERROR "${name}: ${pathed}: include the program's headers by file "
                                "name alone; the build decides which folders a layer sees")
        endif()
    endforeach()
endforeach()
