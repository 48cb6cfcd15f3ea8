# The program on Windows: a GUI-subsystem executable (no console window) with
# its icon and version resource (Russian file description).
set_target_properties(tarvolin PROPERTIES WIN32_EXECUTABLE ON)

set(TARVOLIN_WINDOWS_DIR ${PROJECT_SOURCE_DIR}/packaging/windows)
configure_file(${TARVOLIN_WINDOWS_DIR}/tarvolin.rc.in ${CMAKE_CURRENT_BINARY_DIR}/tarvolin.rc @ONLY)
target_sources(tarvolin PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/tarvolin.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/tarvolin.rc PROPERTIES
  OBJECT_DEPENDS ${TARVOLIN_WINDOWS_DIR}/tarvolin.ico)

if(MSVC)
  # Built on Windows itself: `cmake --install` puts the program beside the Qt
  # libraries and plugins it needs (windeployqt, which Qt's own Windows
  # builds have) and MSVC's runtime DLLs.
  install(TARGETS tarvolin RUNTIME DESTINATION .)
  set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION .)
  include(InstallRequiredSystemLibraries)
  if(TARGET Qt6::windeployqt)
    set(TARVOLIN_WINDEPLOYQT "$<TARGET_FILE:Qt6::windeployqt>")
  else()
    find_program(TARVOLIN_WINDEPLOYQT windeployqt
      HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" REQUIRED)
  endif()
  install(CODE "
    execute_process(
      COMMAND \"${TARVOLIN_WINDEPLOYQT}\" $<IF:$<CONFIG:Debug>,--debug,--release>
              --no-compiler-runtime --no-system-d3d-compiler --no-opengl-sw
              \"\${CMAKE_INSTALL_PREFIX}/tarvolin.exe\"
      COMMAND_ERROR_IS_FATAL ANY)
  ")
else()
  # MinGW, cross-built here (a cross-built Qt has no windeployqt): the stage
  # folder holds the program and exactly what it loads, stripped
  # (tools/stage-windows.sh), then the portable zip and the MSI.
  include(cmake/windows_package.cmake)
endif()
