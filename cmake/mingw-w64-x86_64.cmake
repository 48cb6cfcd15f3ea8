# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (posix threads,
# g++-mingw-w64-x86-64-posix), against Qt for Windows built from Debian's
# source (tools/build-qt-windows.sh, cached outside the clone; built here on
# the first configure that needs it). The one way to build for Windows here:
#   cmake --preset windows            (CMakePresets.json), or
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# then any target: cmake --build build-windows --target <any>. Set
# TARVOLIN_WINDOWS_QT to use another Qt for Windows; TARVOLIN_GUI=OFF needs none.
# CTest runs the programs under Wine (tools/wine-run.sh.in).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TARVOLIN_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TARVOLIN_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TARVOLIN_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TARVOLIN_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TARVOLIN_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

get_property(tarvolin_in_try_compile GLOBAL PROPERTY IN_TRY_COMPILE)
if(NOT tarvolin_in_try_compile)
  if(DEFINED TARVOLIN_GUI AND NOT TARVOLIN_GUI)
    # The core alone needs no Qt.
  elseif(NOT TARVOLIN_WINDOWS_QT OR NOT EXISTS "${TARVOLIN_WINDOWS_QT}/.complete")
    execute_process(
      COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/../tools/build-qt-windows.sh
      OUTPUT_VARIABLE tarvolin_qt
      OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE ".*\n" "" tarvolin_qt "${tarvolin_qt}")
    set(TARVOLIN_WINDOWS_QT "${tarvolin_qt}" CACHE PATH "Qt for Windows (tools/build-qt-windows.sh)" FORCE)
  endif()
endif()
if(TARVOLIN_WINDOWS_QT)
  list(APPEND CMAKE_FIND_ROOT_PATH ${TARVOLIN_WINDOWS_QT})
  list(APPEND CMAKE_PREFIX_PATH ${TARVOLIN_WINDOWS_QT})
  # The cross-built Qt runs the host's Qt tools (moc, rcc, uic) of its version.
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()
