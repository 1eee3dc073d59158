# The kinds of target that the project is made of. Each takes every source beneath its folders.

set(KESTROVA_CORE_HEADERS
    <QCoreApplication> <QDateTime> <QDir> <QFile> <QHash> <QJsonDocument> <QMap> <QObject> <QPointer>
    <QRegularExpression> <QSet> <QUrl> <QVariant> <chrono> <functional> <memory> <optional>)
set(KESTROVA_QUICK_HEADERS ${KESTROVA_CORE_HEADERS} <QAbstractListModel> <QQmlEngine> <QQuickItem> <QQuickWindow>)
set(KESTROVA_TESTS_HEADERS ${KESTROVA_CORE_HEADERS} <gmock/gmock.h>)
# Where every QML module of the project is built, so that each finds the others.
set(KESTROVA_QML_IMPORT_FOLDER "${PROJECT_BINARY_DIR}/qml")

# kestrova_glob(<variable> <folders> <ending>...)
function(kestrova_glob variable folders)
    set(patterns)
    foreach(folder IN LISTS folders)
        foreach(ending IN LISTS ARGN)
            list(APPEND patterns "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.${ending}")
        endforeach()
    endforeach()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" ${patterns})
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# kestrova_autogen_follows(<target> <sources>)
# moc runs again when a source is added to or taken from a built target. It reruns when a file that the
# configuration read changes, so the list of sources is such a file: written when it changes, and read.
function(kestrova_autogen_follows target sources)
    set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.cmake")
    string(REPLACE ";" "\n# " content "# ${sources}")
    file(CONFIGURE OUTPUT "${list_file}" CONTENT "${content}\n")
    include("${list_file}")
endfunction()

# kestrova_precompiled_header(CORE|QUICK|TESTS)
# One precompiled header of each kind for the whole build, made by a target of its own that links only what
# the header needs, and reused by every target of that kind: one header per target would make a build folder
# many times larger. The compiler takes a header only where the target defines every macro that the header's
# target defined, hence that target's few libraries; a header that could not be used fails the build. A
# folder makes the header of a kind before the first target that reuses it.
function(kestrova_precompiled_header kind)
    set(maker kestrova_pch_${kind})
    if(TARGET ${maker})
        return()
    endif()
    set(source "${PROJECT_BINARY_DIR}/${maker}.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "// The unit that the precompiled header is made for.\n")
    add_library(${maker} STATIC "${source}")
    set(libraries Qt6::Core Qt6::Gui Qt6::Network)
    if(kind STREQUAL QUICK)
        list(APPEND libraries Qt6::Quick)
    elseif(kind STREQUAL TESTS)
        list(APPEND libraries Qt6::Test GTest::gmock)
    endif()
    target_link_libraries(${maker} PRIVATE ${libraries})
    target_precompile_headers(${maker} PRIVATE ${KESTROVA_${kind}_HEADERS})
endfunction()

# kestrova_precompile(<target> CORE|QUICK|TESTS): the target reuses the header of that kind.
function(kestrova_precompile target kind)
    target_precompile_headers(${target} REUSE_FROM kestrova_pch_${kind})
    target_compile_options(${target} PRIVATE -Winvalid-pch)
endfunction()

# kestrova_library(<name> FOLDERS <folder>... [PUBLIC <library>...] [PRIVATE <library>...])
# Headers are included by their path from the folder that defines the library.
function(kestrova_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;PUBLIC;PRIVATE")
    kestrova_glob(sources "${arg_FOLDERS}" cpp h)
    add_library(${name} STATIC ${sources})
    kestrova_autogen_follows(${name} "${sources}")
    target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    kestrova_precompile(${name} CORE)
endfunction()

# kestrova_qml_module(<name> URI <uri> FOLDERS <folder>... [PUBLIC <library>...] [PRIVATE <library>...]
#                     [DEPENDENCIES <uri>...])
# A static library that is also a QML module: its C++ types register themselves with QML_ELEMENT, and its
# QML files lie beside the classes and are found under the module's URI however deep they lie. The module's
# files are built into the project's import folder, where qmllint finds every module; `all_qmllint` lints
# them all, and any warning fails it. A program or test that loads the module links `<name>`, which brings
# the module's plugin along. DEPENDENCIES names the project's modules whose types this one builds on.
function(kestrova_qml_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI" "FOLDERS;PUBLIC;PRIVATE;DEPENDENCIES")
    kestrova_glob(sources "${arg_FOLDERS}" cpp h)
    kestrova_glob(qml_files "${arg_FOLDERS}" qml)
    foreach(file IN LISTS qml_files)
        get_filename_component(file_name "${file}" NAME)
        set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${file_name}")
    endforeach()
    string(REPLACE "." "/" module_path "${arg_URI}")

    qt_add_library(${name} STATIC)
    qt_add_qml_module(${name}
        URI ${arg_URI}
        VERSION 1.0
        RESOURCE_PREFIX /qt/qml
        OUTPUT_DIRECTORY "${KESTROVA_QML_IMPORT_FOLDER}/${module_path}"
        IMPORT_PATH "${KESTROVA_QML_IMPORT_FOLDER}"
        # Qt Quick's value types: colours, fonts, rectangles.
        DEPENDENCIES QtQuick ${arg_DEPENDENCIES}
        SOURCES ${sources}
        QML_FILES ${qml_files})
    kestrova_autogen_follows(${name} "${sources};${qml_files}")
    target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    # The generated registration of the types includes their headers by name alone.
    foreach(folder IN LISTS arg_FOLDERS)
        target_include_directories(${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
    endforeach()
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    # Linking the module links its plugin too, whose initialiser registers the module with QML.
    target_link_libraries(${name} INTERFACE ${name}plugin)
    kestrova_precompile(${name} QUICK)
endfunction()

# kestrova_tests(<folder> <library>...)
# One program for the tests in the folder. CTest runs each test in a process of its own.
function(kestrova_tests folder)
    kestrova_glob(sources ${folder} cpp h)
    add_executable(${folder}_tests ${sources})
    kestrova_autogen_follows(${folder}_tests "${sources}")
    target_link_libraries(${folder}_tests PRIVATE ${ARGN})
    kestrova_precompile(${folder}_tests TESTS)
    kestrova_sanitizer_options(${folder}_tests)
    gtest_discover_tests(${folder}_tests
        TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES TIMEOUT 300)
endfunction()

# kestrova_sanitizer_options(<program>)
# In a sanitized build, the program runs with the project's sanitizer options: every test program, and the
# programs that the tests start.
function(kestrova_sanitizer_options program)
    if(KESTROVA_SANITIZE)
        set(source "${PROJECT_SOURCE_DIR}/tests/sanitizer/SanitizerOptions.cpp")
        target_sources(${program} PRIVATE "${source}")
        set_source_files_properties("${source}" TARGET_DIRECTORY ${program} PROPERTIES COMPILE_DEFINITIONS
            KESTROVA_SUPPRESSIONS_FOLDER="${PROJECT_SOURCE_DIR}/tests/sanitizer/")
    endif()
endfunction()
