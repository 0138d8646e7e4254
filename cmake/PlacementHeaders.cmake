# The phases' placement tables (Classes/phases/<phase>/placement.json), which
# the asset generator and the tool-end test also read, become headers
# (placement/<phase>.h) at build time.
find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)
file(GLOB AD_PLACEMENT_TABLES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Classes/phases/*/placement.json)
set(AD_PLACEMENT_HEADERS)
foreach(table ${AD_PLACEMENT_TABLES})
  get_filename_component(phase_dir ${table} DIRECTORY)
  get_filename_component(phase ${phase_dir} NAME)
  set(header ${CMAKE_BINARY_DIR}/generated/placement/${phase}.h)
  add_custom_command(OUTPUT ${header}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/assets/lib/placement.py ${table} ${header} ${phase}
    DEPENDS ${table} ${CMAKE_SOURCE_DIR}/assets/lib/placement.py
    COMMENT "Placement table of ${phase}" VERBATIM)
  list(APPEND AD_PLACEMENT_HEADERS ${header})
endforeach()
add_custom_target(placement_headers DEPENDS ${AD_PLACEMENT_HEADERS})
