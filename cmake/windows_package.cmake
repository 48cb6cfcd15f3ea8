# The cross-built Windows program's deliverables (make windows, windows-msi):
#   stage/                                  the program and what it loads
#   tarvolin-<version>-windows-x64.zip      portable: runs from any folder
#   tarvolin-<version>-x64.msi              per machine, for hospital IT (wixl)
set(tarvolin_stage ${CMAKE_BINARY_DIR}/stage)
add_custom_target(windows_stage
  COMMAND sh ${PROJECT_SOURCE_DIR}/tools/stage-windows.sh $<TARGET_FILE:tarvolin>
          ${TARVOLIN_WINDOWS_QT} ${tarvolin_stage}
  DEPENDS tarvolin ${PROJECT_SOURCE_DIR}/tools/stage-windows.sh
  COMMENT "Staging tarvolin.exe with what it loads"
  VERBATIM)

set(tarvolin_zip ${CMAKE_BINARY_DIR}/tarvolin-${PROJECT_VERSION}-windows-x64.zip)
add_custom_target(windows_zip
  COMMAND ${CMAKE_COMMAND} -E rm -rf zip ${tarvolin_zip}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${tarvolin_stage} zip/tarvolin-${PROJECT_VERSION}
  COMMAND ${CMAKE_COMMAND} -E chdir zip zip -qrX ${tarvolin_zip} tarvolin-${PROJECT_VERSION}
  COMMAND ${CMAKE_COMMAND} -E rm -rf zip
  DEPENDS windows_stage
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Packing ${tarvolin_zip}"
  VERBATIM)

set(tarvolin_msi ${CMAKE_BINARY_DIR}/tarvolin-${PROJECT_VERSION}-x64.msi)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/tarvolin.wxs.in
  ${CMAKE_BINARY_DIR}/tarvolin.wxs.in @ONLY)
add_custom_target(windows_msi
  COMMAND sh ${PROJECT_SOURCE_DIR}/tools/make-msi.sh ${CMAKE_BINARY_DIR}/tarvolin.wxs.in
          ${tarvolin_stage} ${PROJECT_SOURCE_DIR}/packaging/windows/tarvolin.ico ${tarvolin_msi}
  DEPENDS windows_stage ${PROJECT_SOURCE_DIR}/tools/make-msi.sh
          ${PROJECT_SOURCE_DIR}/packaging/windows/tarvolin.wxs.in
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Building ${tarvolin_msi}"
  VERBATIM)
