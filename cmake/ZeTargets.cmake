# Library, test and benchmark helpers shared by every folder.
#
#   ze_add_library(<name> <layer> DEPS <targets>...)   static library ze_<name>, alias ze::<name>
#   ze_add_interface(<name> <layer> DEPS <targets>...) header-only library, same naming
#   ze_add_test(<name> SOURCES ... LIBS ... [ENV k=v ...] [TIMEOUT s])
#   ze_add_benchmark(<name> SOURCES ... LIBS ...)
#
# Layers keep dependencies pointing downwards: a library may only link ze:: targets of a lower layer,
# which also forces folders to be added lowest layer first.

include_guard(GLOBAL)

# One precompiled header per flavour, reused by every target of that flavour, so Qt's headers are
# parsed once per build instead of once per target.
set(ZE_PCH_DIR ${CMAKE_BINARY_DIR}/pch)
# Written only when the text changes: a touched source would rebuild the headers, and with them
# every target, at each configure run.
file(CONFIGURE OUTPUT ${ZE_PCH_DIR}/ze_pch_core.cpp CONTENT "// precompiled Qt Core headers\n")
file(CONFIGURE OUTPUT ${ZE_PCH_DIR}/ze_pch_widgets.cpp CONTENT "// precompiled Qt Widgets headers\n")
add_library(ze_pch_core OBJECT ${ZE_PCH_DIR}/ze_pch_core.cpp)
target_link_libraries(ze_pch_core PRIVATE Qt5::Core)
target_precompile_headers(ze_pch_core PRIVATE <QtCore/QtCore>)
add_library(ze_pch_widgets OBJECT ${ZE_PCH_DIR}/ze_pch_widgets.cpp)
target_link_libraries(ze_pch_widgets PRIVATE Qt5::Widgets)
target_precompile_headers(ze_pch_widgets PRIVATE <QtCore/QtCore> <QtGui/QtGui> <QtWidgets/QtWidgets>)
set_target_properties(ze_pch_core ze_pch_widgets PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

function(_ze_check_layer target layer)
    foreach(dep IN LISTS ARGN)
        if(dep MATCHES "^ze::")
            if(NOT TARGET ${dep})
                message(FATAL_ERROR "${target} (layer ${layer}) links ${dep}, which is not defined (yet)")
            endif()
            get_target_property(depLayer ${dep} ZE_LAYER)
            if(NOT depLayer LESS layer)
                message(FATAL_ERROR "${target} (layer ${layer}) must not link ${dep} (layer ${depLayer})")
            endif()
        endif()
    endforeach()
endfunction()

# Picks the shared precompiled header that matches what the target links.
function(ze_use_pch target)
    get_target_property(libs ${target} LINK_LIBRARIES)
    set(flavour core)
    foreach(lib IN LISTS libs ARGN)
        if(lib MATCHES "Qt5::(Widgets|WebEngineWidgets|Test|Multimedia|X11Extras)" OR lib MATCHES "^ze::(ui_|meeting|share|web|annotation|ai|settings|upgrade|diagnostics|home|login|app$|test_support)")
            set(flavour widgets)
        endif()
    endforeach()
    target_precompile_headers(${target} REUSE_FROM ze_pch_${flavour})
endfunction()

function(ze_add_library name layer)
    cmake_parse_arguments(Z "" "" "DEPS" ${ARGN})
    _ze_check_layer(ze_${name} ${layer} ${Z_DEPS})
    add_library(ze_${name} STATIC)
    add_library(ze::${name} ALIAS ze_${name})
    set_target_properties(ze_${name} PROPERTIES ZE_LAYER ${layer})
    target_include_directories(ze_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(ze_${name} PUBLIC ${Z_DEPS})
    ze_use_pch(ze_${name} ${Z_DEPS})
endfunction()

function(ze_add_interface name layer)
    cmake_parse_arguments(Z "" "" "DEPS" ${ARGN})
    _ze_check_layer(ze_${name} ${layer} ${Z_DEPS})
    add_library(ze_${name} INTERFACE)
    add_library(ze::${name} ALIAS ze_${name})
    set_target_properties(ze_${name} PROPERTIES ZE_LAYER ${layer})
    target_include_directories(ze_${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(ze_${name} INTERFACE ${Z_DEPS})
endfunction()

set(ZE_TEST_TIMEOUT_FACTOR 3 CACHE STRING "How many times its nominal timeout a test may run before it counts as hung")

function(ze_add_test name)
    cmake_parse_arguments(Z "" "TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
    if(NOT Z_TIMEOUT)
        set(Z_TIMEOUT 60)
    endif()
    # A timeout is there to end a hung test, not to measure one: the figures above are what each
    # test needs on an idle machine, and a small runner or a loaded one is several times slower.
    math(EXPR Z_TIMEOUT "${Z_TIMEOUT} * ${ZE_TEST_TIMEOUT_FACTOR}")
    add_executable(${name} ${Z_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE ze::test_support Qt5::Test ${Z_LIBS})
    ze_use_pch(${name} Qt5::Test)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${Z_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=xcb;QTWEBENGINE_DISABLE_SANDBOX=1;QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu;LD_LIBRARY_PATH=${CMAKE_BINARY_DIR}/lib;ZE_TEST_BUILD_DIR=${CMAKE_BINARY_DIR};ZE_TEST_SOURCE_DIR=${CMAKE_SOURCE_DIR};${Z_ENV}")
endfunction()

function(ze_add_benchmark name)
    cmake_parse_arguments(Z "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${Z_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
    target_link_libraries(${name} PRIVATE benchmark::benchmark benchmark::benchmark_main ${Z_LIBS})
endfunction()
