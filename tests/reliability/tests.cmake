# Faults from outside: bad files, options and signals given to the binary.
add_test(NAME reliability_binary_faults
  COMMAND ${CMAKE_SOURCE_DIR}/tests/reliability/binary-faults.sh $<TARGET_FILE:animal-dentist>
          ${CMAKE_BINARY_DIR}/Resources)
set_tests_properties(reliability_binary_faults PROPERTIES TIMEOUT 300)

# Assets removed and cut to half, a sample of them each run (the seed is
# printed; AD_SWEEP_SEED repeats one).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME reliability_asset_sweep
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/reliability/asset_sweep.py
          --bin $<TARGET_FILE:animal-dentist> --res ${CMAKE_BINARY_DIR}/Resources --sample 6 --jobs 2)
set_tests_properties(reliability_asset_sweep PROPERTIES TIMEOUT 900
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")

# Two games side by side on one data folder, and a third starting there
# again and again: no saved picture is lost, no temporary is left.
add_test(NAME reliability_two_games
  COMMAND ${CMAKE_SOURCE_DIR}/tests/reliability/two-games.sh $<TARGET_FILE:animal-dentist>
          ${CMAKE_BINARY_DIR}/Resources)
set_tests_properties(reliability_two_games PROPERTIES TIMEOUT 300)
