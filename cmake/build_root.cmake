# The build folder is an installation root of its own, so nothing is built into the checkout and a
# read-only checkout builds and runs: the program's read-only data (QML, built-in plugins and
# themes, images, examples) is linked in from the checkout, the sounds are copied (the program adds
# sounds there), and the compiled catalogues are written to assets/locales (cmake/translations.cmake).
# The programs built here find this folder as their root, as the first folder above them that holds
# src/qml; the configuration and logs of such a run live here too.
set(VELISTO_BUILD_ROOT ${CMAKE_BINARY_DIR})
foreach(folder src/qml src/plugins src/themes assets/images examples)
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${folder} AND NOT EXISTS ${VELISTO_BUILD_ROOT}/${folder})
        get_filename_component(parent ${VELISTO_BUILD_ROOT}/${folder} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${VELISTO_BUILD_ROOT}/${folder} SYMBOLIC)
    endif()
endforeach()
file(GLOB VELISTO_BUNDLED_SOUNDS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/audio/*)
file(COPY ${VELISTO_BUNDLED_SOUNDS} DESTINATION ${VELISTO_BUILD_ROOT}/assets/audio)
