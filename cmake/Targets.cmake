# The kinds of target that the project is made of. Each takes every source beneath its folders.

set(KESTROVA_CORE_HEADERS
    <QCoreApplication> <QDateTime> <QDir> <QFile> <QHash> <QJsonDocument> <QMap> <QObject> <QPointer>
    <QRegularExpression> <QSet> <QUrl> <QVariant> <chrono> <functional> <memory> <optional>)
set(KESTROVA_QUICK_HEADERS <QAbstractListModel> <QQmlEngine> <QQuickItem> <QQuickWindow>)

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

# kestrova_library(<name> FOLDERS <folder>... [PUBLIC <library>...] [PRIVATE <library>...])
# Headers are included by their path from the folder that defines the library.
function(kestrova_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;PUBLIC;PRIVATE")
    kestrova_glob(sources "${arg_FOLDERS}" cpp h)
    add_library(${name} STATIC ${sources})
    kestrova_autogen_follows(${name} "${sources}")
    target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${name} PRIVATE ${KESTROVA_CORE_HEADERS})
endfunction()

# kestrova_tests(<folder> <library>...)
# One program for the tests in the folder. CTest runs each test in a process of its own.
function(kestrova_tests folder)
    kestrova_glob(sources ${folder} cpp h)
    add_executable(${folder}_tests ${sources})
    kestrova_autogen_follows(${folder}_tests "${sources}")
    target_link_libraries(${folder}_tests PRIVATE ${ARGN})
    target_precompile_headers(${folder}_tests PRIVATE ${KESTROVA_CORE_HEADERS} <gmock/gmock.h>)
    gtest_discover_tests(${folder}_tests
        TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES TIMEOUT 300)
endfunction()
