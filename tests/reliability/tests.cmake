# Faults from outside: bad files, options and signals given to the binary.
add_test(NAME reliability_binary_faults
  COMMAND ${CMAKE_SOURCE_DIR}/tests/reliability/binary-faults.sh $<TARGET_FILE:animal-dentist>
          ${CMAKE_BINARY_DIR}/Resources)
set_tests_properties(reliability_binary_faults PROPERTIES TIMEOUT 300)
