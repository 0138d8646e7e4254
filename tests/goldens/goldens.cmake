# Golden images (included by tests/scripts/tests.cmake, after the whole-game
# runs it compares): after each whole-game run, a chosen few of its shots are
# compared with tests/goldens/<script>/ (tests/goldens/goldens.py states the
# tolerance). scripts/accept-goldens makes new ones after a meant change.
find_package(Python3 3.9 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND AND NOT AD_SANITIZE)
  add_test(NAME goldens_compare
    COMMAND ${Python3_EXECUTABLE} -B -m unittest -v test_goldens
    WORKING_DIRECTORY ${CMAKE_CURRENT_LIST_DIR})
  set_tests_properties(goldens_compare PROPERTIES TIMEOUT 120)
  foreach(patient hippo elephant frog giraffe)
    set(script game-whole-${patient})
    add_test(NAME goldens_${script}
      COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_CURRENT_LIST_DIR}/goldens.py check
              ${CMAKE_BINARY_DIR}/shots/${script} ${script})
    set_tests_properties(script_${script} PROPERTIES FIXTURES_SETUP shots_${script})
    set_tests_properties(goldens_${script} PROPERTIES FIXTURES_REQUIRED shots_${script} LABELS goldens TIMEOUT 120)
  endforeach()
endif()
