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
    target_compile_options(${target} PRIVATE $<TARGET_PROPERTY:olvamo_headers_${kind},INTERFACE_COMPILE_OPTIONS>)
endfunction()

set(core_headers <QCoreApplication> <QDateTime> <QDir> <QHash> <QObject> <QPointer> <QUrl> <QVariant>
    <algorithm> <functional> <memory> <optional>)
set(quick_headers ${core_headers} <QAbstractListModel> <QColor> <QQmlEngine> <QQuickItem> <QtQml/qqmlprivate.h>)
olvamo_header_set(core HEADERS ${core_headers} LINKS Qt6::Core)
olvamo_header_set(quick HEADERS ${quick_headers} LINKS Qt6::Core)
olvamo_header_set(core_test HEADERS ${core_headers} <gmock/gmock.h> LINKS Qt6::Core GTest::gmock)
olvamo_header_set(quick_test HEADERS ${quick_headers} <gmock/gmock.h> LINKS Qt6::Core GTest::gmock)
foreach(kind core_test quick_test)
    # Optimising the tests' own code takes far longer than running it.
    target_compile_options(olvamo_headers_${kind} PUBLIC $<$<CONFIG:Release>:-O0>)
endforeach()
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

# olvamo_qml_module(<name> URI ... SOURCES ... LAYOUTS ... LINKS ...): a static library olvamo_<name> that is
# also a QML module and part of the application. The target `lint` checks its layouts.
function(olvamo_qml_module name)
    cmake_parse_arguments(ARG "" "URI" "SOURCES;LAYOUTS;RESOURCES;LINKS" ${ARGN})
    set(target olvamo_${name})
    add_library(${target} STATIC)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_link_libraries(${target} PUBLIC Qt6::Quick ${ARG_LINKS})
    olvamo_use_headers(${target} quick)

    # The generated type registration includes each header by its bare name.
    foreach(source ${ARG_SOURCES})
        cmake_path(ABSOLUTE_PATH source)
        cmake_path(GET source PARENT_PATH folder)
        target_include_directories(${target} PRIVATE ${folder})
    endforeach()

    set(dependencies QtQuick)
    if(NOT name STREQUAL components)
        list(APPEND dependencies Olvamo.Components)
    endif()
    # The linter knows the C++ types of another of our modules only when that is a dependency.
    foreach(link ${ARG_LINKS})
        if(link MATCHES "^olvamo_panels_")
            get_target_property(uri ${link} QT_QML_MODULE_URI)
            list(APPEND dependencies ${uri})
        endif()
    endforeach()
    if(NOT OLVAMO_COMPILE_QML)
        set(compilation NO_CACHEGEN)
    endif()
    # Subfolders only order the sources: in the module every layout lies at the top.
    foreach(layout ${ARG_LAYOUTS})
        cmake_path(GET layout FILENAME alias)
        set_source_files_properties(${layout} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    endforeach()
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    # No plugin: Qt reads the metadata of every plugin linked into the program each time it looks a class up
    # among its plugins, as it does for the accessibility of every new kind of item. The engine registers a
    # module's types from its library when it first imports it; app/RouteTable.cpp keeps them linked.
    qt_add_qml_module(${target} URI ${ARG_URI} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_LINT NO_PLUGIN ${compilation}
        SOURCES ${ARG_SOURCES} QML_FILES ${ARG_LAYOUTS} RESOURCES ${ARG_RESOURCES} DEPENDENCIES ${dependencies})
    set_property(GLOBAL APPEND PROPERTY OLVAMO_MODULES ${target})

    # A compiled layout is only an array of bytes, so one run of the compiler does for all of them.
    get_target_property(compiled ${target} SOURCES)
    list(FILTER compiled INCLUDE REGEX "/qmlcache/.*_qml\\.cpp$")
    set_source_files_properties(${compiled} PROPERTIES UNITY_GROUP layouts)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)

    string(REPLACE . / folder ${ARG_URI})
    set(module ${QT_QML_OUTPUT_DIRECTORY}/${folder})
    set(copies ${ARG_LAYOUTS})
    list(TRANSFORM copies REPLACE "^(.*/)?([^/]+)$" "${module}/\\2")
    list(FILTER ARG_LINKS INCLUDE REGEX "^olvamo_")
    add_custom_command(OUTPUT linted
        COMMAND Qt6::qmllint --deferred-property-id disable -I ${QT_QML_OUTPUT_DIRECTORY} ${copies}
        COMMAND ${CMAKE_COMMAND} -E touch linted
        DEPENDS ${ARG_LAYOUTS} ${target} ${ARG_LINKS}
        COMMENT "Linting ${ARG_URI}")
    add_custom_target(${target}_lint DEPENDS linted)
    add_dependencies(lint ${target}_lint)
endfunction()

add_custom_target(lint)
