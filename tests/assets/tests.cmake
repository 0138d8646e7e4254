# The asset generator's tests (Python unittest): fixture sources through
# assets/build.py, and checks on the built Resources/.
find_package(Python3 3.9 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND AND TARGET assets)
  add_test(NAME assets_pipeline
    COMMAND ${Python3_EXECUTABLE} -B -m unittest -v test_pipeline
    WORKING_DIRECTORY ${CMAKE_CURRENT_LIST_DIR})
  set_tests_properties(assets_pipeline PROPERTIES
    ENVIRONMENT "AD_SOURCE_DIR=${CMAKE_SOURCE_DIR};AD_RESOURCES_DIR=${AD_RESOURCES_DIR}"
    TIMEOUT 300)
  # The held tools' working ends lie on their probes.
  add_test(NAME assets_tool_ends
    COMMAND ${Python3_EXECUTABLE} -B -m unittest -v test_tool_ends
    WORKING_DIRECTORY ${CMAKE_CURRENT_LIST_DIR})
  set_tests_properties(assets_tool_ends PROPERTIES
    ENVIRONMENT "AD_SOURCE_DIR=${CMAKE_SOURCE_DIR};AD_RESOURCES_DIR=${AD_RESOURCES_DIR}"
    TIMEOUT 120)
endif()
