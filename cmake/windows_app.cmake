# The program on Windows: a GUI-subsystem executable (no console window) with
# its icon and version resource. `cmake --install` puts it into the install
# prefix beside the Qt libraries and plugins it needs (windeployqt), the one
# folder that packaging/windows/tarvolin.iss packs.
set_target_properties(tarvolin PROPERTIES WIN32_EXECUTABLE ON)

set(TARVOLIN_WINDOWS_DIR ${PROJECT_SOURCE_DIR}/packaging/windows)
configure_file(${TARVOLIN_WINDOWS_DIR}/tarvolin.rc.in ${CMAKE_CURRENT_BINARY_DIR}/tarvolin.rc @ONLY)
target_sources(tarvolin PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/tarvolin.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/tarvolin.rc PROPERTIES
  OBJECT_DEPENDS ${TARVOLIN_WINDOWS_DIR}/tarvolin.ico)

install(TARGETS tarvolin RUNTIME DESTINATION .)

# A per-user install cannot run the Visual C++ redistributable's installer:
# MSVC's runtime DLLs go beside the program. windeployqt copies MinGW's.
if(MSVC)
  set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION .)
  include(InstallRequiredSystemLibraries)
  set(TARVOLIN_DEPLOY_RUNTIME --no-compiler-runtime)
endif()

# windeployqt comes with Qt's tools; older Qt builds only have the program.
if(TARGET Qt6::windeployqt)
  set(TARVOLIN_WINDEPLOYQT "$<TARGET_FILE:Qt6::windeployqt>")
else()
  find_program(TARVOLIN_WINDEPLOYQT windeployqt
    HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" REQUIRED)
endif()
install(CODE "
  execute_process(
    COMMAND \"${TARVOLIN_WINDEPLOYQT}\" $<IF:$<CONFIG:Debug>,--debug,--release>
            ${TARVOLIN_DEPLOY_RUNTIME} --no-system-d3d-compiler --no-opengl-sw
            \"\${CMAKE_INSTALL_PREFIX}/tarvolin.exe\"
    COMMAND_ERROR_IS_FATAL ANY)
")
