# How every folder declares its target.

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
include_directories(${PROJECT_SOURCE_DIR}/src)

# Parsing Qt's headers is most of the time that a file takes to compile, so they are parsed once for each
# kind of target: `core` below the screens, `quick` for screens, and `core_test` and `quick_test`.
function(olvamo_header_set kind)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINKS" ${ARGN})
    set(source ${PROJECT_BINARY_DIR}/headers_${kind}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(olvamo_headers_${kind} OBJECT ${source})
    target_link_libraries(olvamo_headers_${kind} PRIVATE ${ARG_LINKS})
    target_precompile_headers(olvamo_headers_${kind} PRIVATE ${ARG_HEADERS})
endfunction()

function(olvamo_use_headers target kind)
    target_precompile_headers(${target} REUSE_FROM olvamo_headers_${kind})
endfunction()

set(core_headers <QCoreApplication> <QDateTime> <QDir> <QHash> <QObject> <QPointer> <QUrl> <QVariant>
    <algorithm> <functional> <memory> <optional>)
set(quick_headers ${core_headers} <QAbstractListModel> <QColor> <QQmlEngine> <QQuickItem> <QtQml/qqmlprivate.h>)
olvamo_header_set(core HEADERS ${core_headers} LINKS Qt6::Core)
olvamo_header_set(quick HEADERS ${quick_headers} LINKS Qt6::Core)
olvamo_header_set(core_test HEADERS ${core_headers} <gmock/gmock.h> LINKS Qt6::Core GTest::gmock)
olvamo_header_set(quick_test HEADERS ${quick_headers} <gmock/gmock.h> LINKS Qt6::Core GTest::gmock)
foreach(kind quick quick_test)
    target_include_directories(olvamo_headers_${kind} SYSTEM PRIVATE
        $<TARGET_PROPERTY:Qt6::Quick,INTERFACE_INCLUDE_DIRECTORIES>)
endforeach()

# olvamo_library(<name> SOURCES ... LINKS ...): a static library olvamo_<name> without screens.
function(olvamo_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(olvamo_${name} STATIC ${ARG_SOURCES})
    set_target_properties(olvamo_${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(olvamo_${name} PUBLIC Qt6::Core ${ARG_LINKS})
    olvamo_use_headers(olvamo_${name} core)
endfunction()
