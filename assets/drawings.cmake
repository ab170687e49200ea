# The four facing drawings, painted at build time beside the executable and the database, each with its @2x
# companion of twice the pixels for screens of a device pixel ratio above 1.
set(facing_drawing_names FlangeRF1.jpg FlangeRF2.jpg BlindRF1.jpg BlindRF2.jpg)
list(TRANSFORM facing_drawing_names REPLACE "\\.jpg$" "@2x.jpg" OUTPUT_VARIABLE facing_drawing_names_2x)
list(APPEND facing_drawing_names ${facing_drawing_names_2x})
list(TRANSFORM facing_drawing_names PREPEND ${CMAKE_BINARY_DIR}/ OUTPUT_VARIABLE facing_drawings)
add_custom_command(
  OUTPUT ${facing_drawings}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:draw_flanges> ${CMAKE_BINARY_DIR} ${facing_drawing_names}
  DEPENDS draw_flanges
  COMMENT "Painting the facing drawings"
  VERBATIM)
