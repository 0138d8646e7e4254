# The include check: scripts/check-layers on fixture trees and on the
# repository itself.
find_package(Python3 3.9 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME layers_check
    COMMAND ${Python3_EXECUTABLE} -B -m unittest -v test_check_layers
    WORKING_DIRECTORY ${CMAKE_CURRENT_LIST_DIR})
  set_tests_properties(layers_check PROPERTIES ENVIRONMENT "AD_SOURCE_DIR=${CMAKE_SOURCE_DIR}" TIMEOUT 60)
endif()
