# Library, test and benchmark helpers shared by every folder.
#
#   ze_add_library(<name> <layer> DEPS <targets>...)   static library ze_<name>, alias ze::<name>
#   ze_add_interface(<name> <layer> DEPS <targets>...) header-only library, same naming
#   ze_add_test(<name> SOURCES ... LIBS ... [ENV k=v ...] [TIMEOUT s])
#   ze_add_benchmark(<name> SOURCES ... LIBS ...)
#
# Layers keep dependencies pointing downwards: a library may only link ze:: targets of a lower layer.
# DEPS are checked as the library is made, which also forces folders to be added lowest layer first;
# ze_finish_targets() checks every link of every target with a layer again, however it was made.

include_guard(GLOBAL)

set(ZE_TEST_SUPPORT_DIR ${CMAKE_CURRENT_LIST_DIR}/../tests/support)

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

function(_ze_collect_targets dir out)
    get_property(here DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub IN LISTS subdirs)
        _ze_collect_targets(${sub} below)
        list(APPEND here ${below})
    endforeach()
    set(${out} ${here} PARENT_SCOPE)
endfunction()

# The links of every target with a layer (ZE_LAYER), wherever they were made: a plain
# target_link_libraries() after ze_add_library() is checked like its DEPS. A link to a target of the
# same or a higher layer, or to a project target (ze_...) without a layer, stops the configure step.
function(_ze_check_links targets)
    foreach(target IN LISTS targets)
        get_target_property(layer ${target} ZE_LAYER)
        if(layer STREQUAL "layer-NOTFOUND")
            continue()
        endif()
        get_target_property(links ${target} LINK_LIBRARIES)
        get_target_property(interfaceLinks ${target} INTERFACE_LINK_LIBRARIES)
        foreach(dep IN LISTS links interfaceLinks)
            # A static library's private links reach its interface as $<LINK_ONLY:...>.
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.+)>$" "\\1" dep "${dep}")
            if(NOT TARGET "${dep}")
                continue()
            endif()
            get_target_property(aliased ${dep} ALIASED_TARGET)
            if(aliased)
                set(name ${aliased})
            else()
                set(name ${dep})
            endif()
            get_target_property(depLayer ${name} ZE_LAYER)
            if(depLayer STREQUAL "depLayer-NOTFOUND")
                if(name MATCHES "^ze_")
                    message(FATAL_ERROR "${target} (layer ${layer}) links ${dep}, which has no layer")
                endif()
            elseif(NOT depLayer LESS layer)
                message(FATAL_ERROR "${target} (layer ${layer}) must not link ${dep} (layer ${depLayer})")
            endif()
        endforeach()
    endforeach()
endfunction()

# Called once at the end of the top-level file, when every target has its sources and links. It
# checks the links' layers. A source that includes X11 or xcb headers is compiled on its own: their
# macros (None, Status, Bool) would break the Qt headers of the next source in its unity batch.
function(ze_finish_targets)
    _ze_collect_targets(${CMAKE_SOURCE_DIR} targets)
    _ze_check_links("${targets}")
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
            continue()
        endif()
        get_target_property(sources ${target} SOURCES)
        get_target_property(dir ${target} SOURCE_DIR)
        foreach(source IN LISTS sources)
            if(NOT source MATCHES "\\.(cpp|cxx|cc)$")
                continue()
            endif()
            if(NOT IS_ABSOLUTE "${source}")
                set(source "${dir}/${source}")
            endif()
            if(NOT EXISTS "${source}")
                continue()
            endif()
            file(STRINGS "${source}" x11 REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](X11/|xcb/|QX11Info|ZeX11Windows)")
            if(x11)
                set_source_files_properties("${source}" TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
            endif()
        endforeach()
    endforeach()
endfunction()

# Called once at the end of tests/CMakeLists.txt: every test program and test library compiles its
# sources with the project's waits included first (tests/support/ZeTestWaits.h), so that no wait
# of a test or a fixture falls back to the toolkit's, whose naps make web pages load fifty times
# slower. Object libraries are left alone: they check that headers compile on their own.
function(ze_use_test_waits dir)
    _ze_collect_targets(${dir} targets)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE" OR type STREQUAL "STATIC_LIBRARY")
            target_compile_options(${target} PRIVATE "SHELL:-include ${ZE_TEST_SUPPORT_DIR}/ZeTestWaits.h")
            target_link_libraries(${target} PRIVATE Qt5::Test Qt5::Widgets)
            # The target's meta-object code waits for nothing: it skips the header's contents.
            get_target_property(automoc ${target} AUTOMOC)
            get_target_property(binary ${target} BINARY_DIR)
            if(automoc)
                set_source_files_properties("${binary}/${target}_autogen/mocs_compilation.cpp" TARGET_DIRECTORY ${target}
                    PROPERTIES COMPILE_DEFINITIONS ZE_TEST_WAITS_SKIP)
            endif()
        endif()
    endforeach()
endfunction()

function(ze_add_library name layer)
    cmake_parse_arguments(Z "" "" "DEPS" ${ARGN})
    _ze_check_layer(ze_${name} ${layer} ${Z_DEPS})
    add_library(ze_${name} STATIC)
    add_library(ze::${name} ALIAS ze_${name})
    set_target_properties(ze_${name} PROPERTIES ZE_LAYER ${layer})
    target_include_directories(ze_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(ze_${name} PUBLIC ${Z_DEPS})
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

# Tests written with ZE_TEST_MAIN share one program per folder, `ze_tests_<folder>` (slashes
# become `_`), compiled in unity batches like the libraries: a test program's headers then cost one
# parse per batch instead of one per test, and the folder links once. CTest still runs every test
# in a process of its own (`ze_tests_<folder> <test>`). `<name>` is an interface target carrying
# the test's libraries, so `target_include_directories(<name> INTERFACE ...)` and friends reach the
# program. A test with a main of its own (no ZE_TEST_MAIN) stays a program `<name>` by itself.
# A display of its own for a test that reads the screen's pixels (WRAPPER ${ZE_OWN_DISPLAY}): the
# windows of the tests beside it on the shared display would otherwise lie over what it reads.
set(ZE_OWN_DISPLAY ${CMAKE_SOURCE_DIR}/tests/support/ze-own-display.sh -screen 0 1920x1080x24 -nolisten tcp -noreset --)

function(ze_add_test name)
    # WRAPPER: a command the test runs under (a display of its own, say).
    cmake_parse_arguments(Z "" "TIMEOUT" "SOURCES;LIBS;ENV;WRAPPER" ${ARGN})
    if(NOT Z_TIMEOUT)
        set(Z_TIMEOUT 60)
    endif()
    # ASAN_OPTIONS matters only in a ZE_ASAN build: Qt's global objects are never freed by design.
    # A timeout is there to end a hung test, not to measure one: the figures above are what each
    # test needs on an idle machine, and a small runner or a loaded one is several times slower.
    # CTest starts the costliest tests first (with no record of a previous run, as in a fresh
    # clone, it would go in declaration order and leave the long roads, declared last, for the
    # end, on a small runner one beside the other on an otherwise idle machine). What a test needs
    # is what its timeout says.
    set(Z_COST ${Z_TIMEOUT})
    math(EXPR Z_TIMEOUT "${Z_TIMEOUT} * ${ZE_TEST_TIMEOUT_FACTOR}")
    # Tests read the libraries' designer forms (ui_<Form>.h) from their folders.
    set(forms "")
    foreach(dir IN LISTS ZE_SOURCE_DIRS)
        list(APPEND forms ${CMAKE_SOURCE_DIR}/src/${dir})
    endforeach()
    set(registered FALSE)
    foreach(source IN LISTS Z_SOURCES)
        if(source MATCHES "\\.cpp$")
            file(STRINGS "${CMAKE_CURRENT_SOURCE_DIR}/${source}" main REGEX "^ZE_TEST_MAIN\\(")
            if(main)
                set(registered TRUE)
            endif()
        endif()
    endforeach()
    if(registered)
        file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
        string(REPLACE "/" "_" folder "${folder}")
        set(program ze_tests_${folder})
        if(NOT TARGET ${program})
            add_executable(${program} ${ZE_TEST_SUPPORT_DIR}/ZeTestProgramMain.cpp)
            set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
            target_link_libraries(${program} PRIVATE ze::test_support Qt5::Test)
            set_target_properties(${program} PROPERTIES AUTOUIC_SEARCH_PATHS "${forms}")
        endif()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${Z_LIBS})
        target_sources(${program} PRIVATE ${Z_SOURCES})
        # The libraries go to the program directly as well: an object library (the resource tree)
        # brings its objects only to a target that links it itself.
        target_link_libraries(${program} PRIVATE ${name} ${Z_LIBS})
        add_test(NAME ${name} COMMAND ${Z_WRAPPER} $<TARGET_FILE:${program}> ${name})
    else()
        add_executable(${name} ${Z_SOURCES})
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
            AUTOUIC_SEARCH_PATHS "${forms}")
        target_link_libraries(${name} PRIVATE ze::test_support Qt5::Test ${Z_LIBS})
        add_test(NAME ${name} COMMAND ${Z_WRAPPER} $<TARGET_FILE:${name}>)
    endif()
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${Z_TIMEOUT}
        COST ${Z_COST}
        ENVIRONMENT "QT_QPA_PLATFORM=xcb;QTWEBENGINE_DISABLE_SANDBOX=1;ASAN_OPTIONS=detect_leaks=0;QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu;LD_LIBRARY_PATH=${CMAKE_BINARY_DIR}/lib;ZE_TEST_BUILD_DIR=${CMAKE_BINARY_DIR};ZE_TEST_SOURCE_DIR=${CMAKE_SOURCE_DIR};${Z_ENV}")
endfunction()

function(ze_add_benchmark name)
    cmake_parse_arguments(Z "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${Z_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
    target_link_libraries(${name} PRIVATE benchmark::benchmark benchmark::benchmark_main ${Z_LIBS})
endfunction()
