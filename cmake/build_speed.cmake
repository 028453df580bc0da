# Build speed. The Qt, QML and JSON headers nearly every file includes are compiled once into a
# precompiled header per library, which the programs reuse (the tests have their own, with Qt
# Test, in tests/CMakeLists.txt): velisto_base's holds Qt Core only, as velisto-cli sees no more.
# scripts/build adds ccache when it is installed.
target_precompile_headers(velisto_base PRIVATE <QtCore/QtCore> <nlohmann/json.hpp>)
target_precompile_headers(velisto_core PRIVATE
    <QtCore/QtCore> <QtGui/QGuiApplication> <QtWidgets/QApplication>
    <QtQml/QQmlContext> <QtQml/QQmlEngine> <QtQuick/QQuickWindow> <QtQuick/QQuickItem>
    <nlohmann/json.hpp>)
target_precompile_headers(velisto-cli REUSE_FROM velisto_base)
if(TARGET velisto)
    target_precompile_headers(velisto REUSE_FROM velisto_core)
endif()
# The libraries are compiled eight files at a time in one translation unit (neighbours in a folder
# together), so the JSON and Qt templates they share are instantiated once per batch. Names in
# anonymous namespaces must therefore differ between the files of a folder.
set_target_properties(velisto_base velisto_core PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
