# The build's list of drawing files: each page's part drawing (lookup/page_description.h and lookup/other_pages.h
# name them) and each facing's drawings of it (lookup/facings.h). A page's design-time drawing is built into the program; its facing
# drawings lie beside the executable. Each has an @2x companion of twice the pixels. The drawings test checks
# these names against the drawing set.
set(hgflange_part_drawings Flange Blind SlipOn SocketWeld Threaded LapJoint)
set(hgflange_facing_drawings RF1 RF2)

set(hgflange_design_drawing_files)
set(hgflange_facing_drawing_files)
foreach(part IN LISTS hgflange_part_drawings)
  list(APPEND hgflange_design_drawing_files ${part}Design.bmp ${part}Design@2x.bmp)
  foreach(facing IN LISTS hgflange_facing_drawings)
    list(APPEND hgflange_facing_drawing_files ${part}${facing}.jpg ${part}${facing}@2x.jpg)
  endforeach()
endforeach()
