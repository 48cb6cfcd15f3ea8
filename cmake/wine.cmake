# A Windows cross build runs its programs under Wine (CTest, and GoogleTest's
# discovery at build time) through tools/wine-run.sh.in: this build's own Wine
# prefixes, the cross-built Qt's and MinGW's DLLs on WINEPATH.
set(tarvolin_wine_dirs
  /usr/lib/gcc/x86_64-w64-mingw32/12-posix
  /usr/x86_64-w64-mingw32/lib)
if(TARVOLIN_WINDOWS_QT)
  list(PREPEND tarvolin_wine_dirs ${TARVOLIN_WINDOWS_QT}/bin)
endif()
list(TRANSFORM tarvolin_wine_dirs PREPEND "Z:")
string(JOIN ";" TARVOLIN_WINE_PATH ${tarvolin_wine_dirs})
configure_file(${PROJECT_SOURCE_DIR}/tools/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR sh ${CMAKE_BINARY_DIR}/wine-run.sh)
