# Translation catalogues: the .ts sources live in assets/locales/, and the build compiles each into
# assets/locales/<locale>.qm of the build folder, the root the programs built there run from
# (cmake/build_root.cmake).
# `cmake --build <dir> --target update_translations` rescans the sources (C++ and QML) with lupdate;
# scripts/update-translations does that and lists what still needs a translation.
set(VELISTO_TS_FILES
    ${PROJECT_SOURCE_DIR}/assets/locales/en_US.ts
    ${PROJECT_SOURCE_DIR}/assets/locales/zh_CN.ts)
# The window host's own catalogues (tessui_<locale>.ts) are kept by hand and only compiled: the
# program's scan below leaves the TessUI module out so its texts are not duplicated there.
file(GLOB VELISTO_TESSUI_TS_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/locales/tessui_*.ts)
set_source_files_properties(${VELISTO_TS_FILES} ${VELISTO_TESSUI_TS_FILES}
    PROPERTIES OUTPUT_LOCATION ${VELISTO_BUILD_ROOT}/assets/locales)

# lupdate reads only the files it is given, and the QML is loaded from disk rather than compiled
# into a target, so the scan list names every C++ and QML source explicitly.
file(GLOB_RECURSE VELISTO_TRANSLATABLE_SOURCES CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/core/*.cpp ${PROJECT_SOURCE_DIR}/src/core/*.h
    ${PROJECT_SOURCE_DIR}/src/tessui/*.cpp ${PROJECT_SOURCE_DIR}/src/tessui/*.h
    ${PROJECT_SOURCE_DIR}/src/plugins/*.cpp ${PROJECT_SOURCE_DIR}/src/plugins/*.h
    ${PROJECT_SOURCE_DIR}/src/plugins/*.qml ${PROJECT_SOURCE_DIR}/src/qml/*.qml
    ${PROJECT_SOURCE_DIR}/src/themes/*.cpp ${PROJECT_SOURCE_DIR}/src/themes/*.h
    ${PROJECT_SOURCE_DIR}/src/themes/*.qml)
list(FILTER VELISTO_TRANSLATABLE_SOURCES EXCLUDE REGEX "/src/(qml/TessUI|tessui)/")

qt_add_lupdate(velisto_core
    TS_FILES ${VELISTO_TS_FILES}
    SOURCES ${VELISTO_TRANSLATABLE_SOURCES}
    OPTIONS -locations none -no-obsolete)
qt_add_lrelease(velisto_core
    TS_FILES ${VELISTO_TS_FILES} ${VELISTO_TESSUI_TS_FILES}
    OPTIONS -silent
    QM_FILES_OUTPUT_VARIABLE VELISTO_QM_FILES)
