# The program's pictures (app/pictures.h). With TARVOLIN_SVG_PICTURES they
# are drawn from the SVGs at run time with Qt SVG; without it the build
# renders them with the build machine's Qt SVG (tools/picture_pixels.cpp) at
# every size and display scale into a resource of PNGs. In a cross build that
# tool is built for the build machine as a project of its own (tools/host).
if(TARVOLIN_SVG_PICTURES)
  find_package(Qt6 REQUIRED COMPONENTS Svg)
  target_link_libraries(tarvolin_gui PUBLIC Qt6::Svg)
  target_compile_definitions(tarvolin_gui PUBLIC TARVOLIN_SVG_PICTURES)
  # The window icon's and the first frame's pictures as bare pixels, read in
  # place (uncompressed).
  file(GLOB WINDOW_ICON_FILES CONFIGURE_DEPENDS
    RELATIVE ${PROJECT_SOURCE_DIR} resources/window_icon/*.rgba resources/icon_pixels/*.rgba)
  qt_add_resources(tarvolin_gui tarvolin_window_icon
    PREFIX "/"
    BASE resources
    OPTIONS -no-compress
    FILES ${WINDOW_ICON_FILES})
  return()
endif()

set(tarvolin_pictures_dir ${CMAKE_BINARY_DIR}/pictures)
if(CMAKE_CROSSCOMPILING)
  include(ExternalProject)
  set(tarvolin_host_dir ${CMAKE_BINARY_DIR}/host-tools)
  # The host's compiler and Qt: nothing of the cross build's toolchain.
  ExternalProject_Add(tarvolin_host_tools
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/tools/host
    BINARY_DIR ${tarvolin_host_dir}
    CMAKE_GENERATOR Ninja
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${tarvolin_host_dir}/tarvolin_picture_pixels)
  set(tarvolin_picture_pixels ${tarvolin_host_dir}/tarvolin_picture_pixels)
  set(tarvolin_picture_pixels_target tarvolin_host_tools)
  # rcc is one of the host's Qt tools the cross-built Qt uses.
  set(tarvolin_rcc $<TARGET_FILE:Qt6::rcc>)
else()
  find_package(Qt6 REQUIRED COMPONENTS Svg)
  add_executable(tarvolin_picture_pixels tools/picture_pixels.cpp app/pictures.cpp)
  target_include_directories(tarvolin_picture_pixels PRIVATE app)
  target_compile_definitions(tarvolin_picture_pixels PRIVATE TARVOLIN_SVG_PICTURES)
  target_link_libraries(tarvolin_picture_pixels PRIVATE Qt6::Widgets Qt6::Svg)
  set_target_properties(tarvolin_picture_pixels PROPERTIES AUTOMOC OFF)
  set(tarvolin_picture_pixels $<TARGET_FILE:tarvolin_picture_pixels>)
  set(tarvolin_picture_pixels_target tarvolin_picture_pixels)
  set(tarvolin_rcc $<TARGET_FILE:Qt6::rcc>)
endif()

file(GLOB tarvolin_svg_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/icons/*.svg)
add_custom_command(
  OUTPUT ${tarvolin_pictures_dir}/tarvolin_pictures.cpp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${tarvolin_pictures_dir}/pictures
  COMMAND ${tarvolin_picture_pixels} ${PROJECT_SOURCE_DIR}/resources/icons ${tarvolin_pictures_dir}
  COMMAND ${tarvolin_rcc} --name tarvolin_pictures --no-compress
          -o ${tarvolin_pictures_dir}/tarvolin_pictures.cpp ${tarvolin_pictures_dir}/tarvolin_pictures.qrc
  DEPENDS ${tarvolin_picture_pixels_target} ${tarvolin_svg_files}
          ${PROJECT_SOURCE_DIR}/app/pictures.h ${PROJECT_SOURCE_DIR}/app/pictures.cpp
          ${PROJECT_SOURCE_DIR}/tools/picture_pixels.cpp
  WORKING_DIRECTORY ${tarvolin_pictures_dir}
  COMMENT "Rendering the pictures at every size and scale"
  VERBATIM)
target_sources(tarvolin_gui PRIVATE ${tarvolin_pictures_dir}/tarvolin_pictures.cpp)
set_source_files_properties(${tarvolin_pictures_dir}/tarvolin_pictures.cpp PROPERTIES
  GENERATED ON SKIP_AUTOMOC ON SKIP_AUTOUIC ON SKIP_AUTORCC ON)
# The plugin that draws QIcon(":/icons/<name>.svg") is part of the program.
set_source_files_properties(${PROJECT_SOURCE_DIR}/app/pictures.cpp PROPERTIES
  COMPILE_DEFINITIONS QT_STATICPLUGIN)
