# The facing drawings (cmake/drawing_files.cmake), painted at build time beside the executable and the database.
list(TRANSFORM hgflange_facing_drawing_files PREPEND ${CMAKE_BINARY_DIR}/ OUTPUT_VARIABLE facing_drawings)
add_custom_command(
  OUTPUT ${facing_drawings}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:draw_flanges> ${CMAKE_BINARY_DIR} ${hgflange_facing_drawing_files}
  DEPENDS draw_flanges
  COMMENT "Painting the facing drawings"
  VERBATIM)
