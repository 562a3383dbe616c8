# SPDX-License-Identifier: GPL-3.0-or-later
# The version resource and icon of each Windows program (src/resources/windows/
# program.rc.in): product, version, maker and a description Explorer shows;
# and its application manifest (program.manifest.in): made for Windows 10 and
# 11, long paths where the system allows them.
enable_language(RC)
function(vyr_windows_resource target description)
  set(VYR_PROGRAM ${target})
  set(VYR_DESCRIPTION "${description}")
  set(VYR_ICON ${PROJECT_SOURCE_DIR}/src/resources/windows/vyr-editor.ico)
  set(VYR_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/src/resources/windows/program.manifest.in ${VYR_MANIFEST} @ONLY)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/src/resources/windows/program.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${VYR_ICON};${VYR_MANIFEST}")
endfunction()
