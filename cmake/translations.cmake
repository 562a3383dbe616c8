# SPDX-License-Identifier: GPL-3.0-or-later
# The editor's translations. translations/vyr_LANG.ts (made and renewed by
# `make translations`, filled by translators) are turned into .qm files by
# Qt's lrelease at build time and embedded in the target as resources,
# :/i18n/vyr_LANG.qm; the .qm files are never part of the source. English,
# vyr_en.ts, holds only the English plural forms ("1 team", "2 teams").
# The Windows cross build runs the build machine's lrelease: a .qm file is
# the same on every system.
#
# VYR_LANGUAGES, VYR_LANGUAGE_NAMES and VYR_LANGUAGE_STATES hold what
# translations/languages lists, in its order.
set(VYR_TRANSLATIONS_DIR ${PROJECT_SOURCE_DIR}/translations)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VYR_TRANSLATIONS_DIR}/languages)
file(STRINGS ${VYR_TRANSLATIONS_DIR}/languages VYR_LANGUAGE_LINES REGEX "^[a-z]" ENCODING UTF-8)
set(VYR_LANGUAGES)
set(VYR_LANGUAGE_NAMES)
set(VYR_LANGUAGE_STATES)
foreach(line IN LISTS VYR_LANGUAGE_LINES)
  if(NOT line MATCHES "^([a-z][a-z]) +([^ ]+) +(partial|complete)$")
    message(FATAL_ERROR "translations/languages: not a line of code, name and state: ${line}")
  endif()
  list(APPEND VYR_LANGUAGES ${CMAKE_MATCH_1})
  list(APPEND VYR_LANGUAGE_NAMES ${CMAKE_MATCH_2})
  list(APPEND VYR_LANGUAGE_STATES ${CMAKE_MATCH_3})
endforeach()

# Debian's Qt 6 keeps lrelease in /usr/lib/qt6/bin (qt6-l10n-tools); a cross
# build's host Qt (QT_HOST_PATH) has it in the same place.
if(DEFINED QT_HOST_PATH)
  set(vyr_qt_host_bins ${QT_HOST_PATH}/lib/qt6/bin)
else()
  set(vyr_qt_host_bins ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
endif()
find_program(VYR_LRELEASE NAMES lrelease HINTS ${vyr_qt_host_bins} /usr/lib/qt6/bin NO_CMAKE_FIND_ROOT_PATH)
if(NOT VYR_LRELEASE)
  message(FATAL_ERROR "Qt's lrelease is missing (qt6-l10n-tools): scripts/install-deps installs it")
endif()

# Builds .ts files into .qm files, embedded in `target` as :/PREFIX/NAME.qm
# (a resource named `name`, one of its own for each target).
function(vyr_embed_translations target name prefix)
  set(qm_dir ${CMAKE_CURRENT_BINARY_DIR}/${name})
  file(MAKE_DIRECTORY ${qm_dir})
  set(qm_files)
  foreach(ts IN LISTS ARGN)
    get_filename_component(base ${ts} NAME_WE)
    set(qm ${qm_dir}/${base}.qm)
    add_custom_command(
      OUTPUT ${qm}
      COMMAND ${VYR_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts}
      COMMENT "Building the translation ${base}.qm"
      VERBATIM)
    list(APPEND qm_files ${qm})
  endforeach()
  qt_add_resources(${target} ${name} PREFIX /${prefix} BASE ${qm_dir} FILES ${qm_files})
endfunction()

# Builds every translation of the editor into `target`'s resources, :/i18n/vyr_LANG.qm.
function(vyr_add_translations target)
  set(ts_files)
  foreach(lang en ${VYR_LANGUAGES})
    list(APPEND ts_files ${VYR_TRANSLATIONS_DIR}/vyr_${lang}.ts)
  endforeach()
  vyr_embed_translations(${target} vyr_translations i18n ${ts_files})

  # The table of languages for src/widgets/languages.cpp.
  set(table "")
  foreach(lang name state IN ZIP_LISTS VYR_LANGUAGES VYR_LANGUAGE_NAMES VYR_LANGUAGE_STATES)
    if(state STREQUAL "complete")
      set(complete true)
    else()
      set(complete false)
    endif()
    string(APPEND table "{\"${lang}\", \"${name}\", ${complete}},\n")
  endforeach()
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/generated)
  file(CONFIGURE OUTPUT ${generated}/widgets/shipped_languages.inc CONTENT "${table}" @ONLY)
  target_include_directories(${target} PRIVATE ${generated})
endfunction()
