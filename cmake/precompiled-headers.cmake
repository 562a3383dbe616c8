# SPDX-License-Identifier: GPL-3.0-or-later
# Precompiled headers for the targets whose sources spend most of their
# compile in the same library headers: the windows (Qt Widgets), their suites
# (Qt Widgets and Qt Test) and the core suite (GoogleTest). A window source
# spends about half of its compile parsing Qt's headers; with these they are
# parsed once per target. The one-source window suites share one precompiled
# header, made by a target of their own with the same usage requirements. The
# screenshot tool has none: with one, gcc 12 warns of a string copy out of
# bounds inside Standard C++'s own headers (-Warray-bounds, inlined into
# tools/screenshots/shots_bitmaps.cpp), which it does not without.
#
# Every source still includes what it uses and compiles without them
# (-DVYR_PCH=OFF); make lint reads the sources without them too
# (scripts/tidy-cached leaves the precompiled header out of each command).
# Called at the end of the top-level CMakeLists.txt, when every target exists.
option(VYR_PCH "Precompile the library headers the windows and the suites share" ON)

set(VYR_PCH_STD <algorithm> <functional> <memory> <optional> <string> <vector>)
set(VYR_PCH_WIDGETS
  <QAction> <QApplication> <QCheckBox> <QDialog> <QGridLayout> <QGroupBox> <QHBoxLayout> <QLabel>
  <QLineEdit> <QPushButton> <QString> <QStyle> <QTimer> <QToolButton> <QVBoxLayout> <QWidget>)
set(VYR_PCH_QTEST <QTest> <QTemporaryDir>)

# The headers for C++ sources alone: a target's C sources get none.
function(vyr_cxx_headers out)
  set(headers "")
  foreach(header ${ARGN})
    list(APPEND headers "$<$<COMPILE_LANGUAGE:CXX>:${header}>")
  endforeach()
  set(${out} "${headers}" PARENT_SCOPE)
endfunction()

function(vyr_precompile_headers)
  if(NOT VYR_PCH)
    return()
  endif()
  vyr_cxx_headers(widgets ${VYR_PCH_STD} ${VYR_PCH_WIDGETS})
  vyr_cxx_headers(window_tests ${VYR_PCH_STD} ${VYR_PCH_WIDGETS} ${VYR_PCH_QTEST})
  vyr_cxx_headers(core_tests ${VYR_PCH_STD} <gtest/gtest.h>)
  if(TARGET vyr_gui)
    target_precompile_headers(vyr_gui PRIVATE ${widgets})
  endif()
  if(TARGET core_tests)
    target_precompile_headers(core_tests PRIVATE ${core_tests})
  endif()
  if(NOT TARGET vyr_test_support)
    return()
  endif()
  target_precompile_headers(vyr_test_support PRIVATE ${window_tests})
  # The window suites: each links vyr_test_support alone and has one source.
  set(anchor ${CMAKE_BINARY_DIR}/vyr_window_suites_pch.cpp)
  file(WRITE ${anchor}.in "// The target that makes the window suites' precompiled header.\n")
  configure_file(${anchor}.in ${anchor} COPYONLY)
  add_library(vyr_window_suites_pch OBJECT ${anchor})
  target_link_libraries(vyr_window_suites_pch PRIVATE vyr_test_support)
  target_precompile_headers(vyr_window_suites_pch PRIVATE ${window_tests})
  get_property(suites DIRECTORY ${PROJECT_SOURCE_DIR}/tests PROPERTY BUILDSYSTEM_TARGETS)
  foreach(suite ${suites})
    get_target_property(type ${suite} TYPE)
    get_target_property(libraries ${suite} LINK_LIBRARIES)
    if(type STREQUAL "EXECUTABLE" AND libraries STREQUAL "vyr_test_support")
      target_precompile_headers(${suite} REUSE_FROM vyr_window_suites_pch)
    endif()
  endforeach()
endfunction()
