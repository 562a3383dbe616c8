# What the Windows cross build takes from the build machine besides Qt: the
# header-only libraries (SimpleIni, nlohmann/json) and GoogleTest's source
# from Debian's packages. Only their own headers are handed to the cross
# compiler, never the rest of /usr/include.
# Qt for MinGW (CMAKE_PREFIX_PATH) is a root to search besides MinGW's own.
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})

set(VYR_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${VYR_HOST_HEADERS})
foreach(header SimpleIni.h nlohmann)
  if(NOT EXISTS /usr/include/${header})
    message(FATAL_ERROR "/usr/include/${header} is missing (scripts/install-deps installs it)")
  endif()
  file(CREATE_LINK /usr/include/${header} ${VYR_HOST_HEADERS}/${header} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${VYR_HOST_HEADERS})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)

if(NOT DEFINED VYR_TESTS OR VYR_TESTS)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()

# Every program in one folder, beside the DLLs it loads, as on a player's disk.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# CTest starts each Windows test program under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/scripts/wine-run)
