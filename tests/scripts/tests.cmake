# Whole-game runs of the binary with input scripts.
set(AD_SCRIPT_DIR ${CMAKE_SOURCE_DIR}/tests/scripts)
set(AD_BIN $<TARGET_FILE:animal-dentist>)
set(AD_RES ${CMAKE_BINARY_DIR}/Resources)

# WRAP: an optional command put in front of the binary's; SEED: the random
# numbers' seed (1 unless said).
function(ad_script_test name script)
  cmake_parse_arguments(T "" "SEED" "WRAP" ${ARGN})
  if(NOT T_SEED)
    set(T_SEED 1)
  endif()
  add_test(NAME script_${name}
    COMMAND ${T_WRAP} ${AD_BIN} --headless --strict --seed ${T_SEED} --resources ${AD_RES}
            --data ${CMAKE_BINARY_DIR}/script-data/${name} --shots ${CMAKE_BINARY_DIR}/shots/${name}
            --script ${AD_SCRIPT_DIR}/${script} ${T_UNPARSED_ARGUMENTS})
  set_tests_properties(script_${name} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy"
                       TIMEOUT 600)
endfunction()

add_test(NAME binary_bad_script_line
  COMMAND ${AD_SCRIPT_DIR}/expect-exit.sh 2 ${AD_BIN} --headless --script ${AD_SCRIPT_DIR}/bad-line.script)
add_test(NAME binary_failed_expect
  COMMAND ${AD_SCRIPT_DIR}/expect-exit.sh 3 ${AD_BIN} --headless --data ${CMAKE_BINARY_DIR}/script-data/failing
          --script ${AD_SCRIPT_DIR}/failing-expect.script)
add_test(NAME binary_bad_finger_lines COMMAND ${AD_SCRIPT_DIR}/bad-finger-lines.sh ${AD_BIN})
add_test(NAME binary_unknown_option COMMAND ${AD_SCRIPT_DIR}/expect-exit.sh 2 ${AD_BIN} --no-such-option)
set_tests_properties(binary_bad_script_line binary_failed_expect binary_bad_finger_lines PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")

file(GLOB AD_GAME_SCRIPTS CONFIGURE_DEPENDS ${AD_SCRIPT_DIR}/game-*.script)
foreach(s ${AD_GAME_SCRIPTS})
  get_filename_component(n ${s} NAME_WE)
  get_filename_component(f ${s} NAME)
  if(n MATCHES "^game-whole-" AND NOT AD_SANITIZE)
    # After the whole game only the last scene's pictures and sounds stay;
    # measured with llvmpipe on four threads, whatever the machine's cores.
    ad_script_test(${n} ${f} WRAP ${AD_SCRIPT_DIR}/resident-under.sh 150)
    set_property(TEST script_${n} APPEND PROPERTY ENVIRONMENT "LP_NUM_THREADS=4")
  else()
    ad_script_test(${n} ${f})
  endif()
endforeach()

# The scripts find phase 3's germ wherever the random numbers put it
# (tap-picture), so they pass with other seeds too: each whole game and each
# phase 3 play-through once more with a seed of its own.
set(AD_OTHER_SEEDS hippo 2 elephant 31 frog 977 giraffe 123456789)
foreach(kind whole phase3)
  foreach(i RANGE 0 6 2)
    math(EXPR j "${i} + 1")
    list(GET AD_OTHER_SEEDS ${i} patient)
    list(GET AD_OTHER_SEEDS ${j} seed)
    ad_script_test(game-${kind}-${patient}-seed${seed} game-${kind}-${patient}.script SEED ${seed})
  endforeach()
endforeach()
# tap-picture hits a picture where it is and fails the script where none is.
add_test(NAME binary_tap_picture
  COMMAND ${AD_SCRIPT_DIR}/expect-exit.sh 3 ${AD_BIN} --headless --strict --resources ${AD_RES}
          --data ${CMAKE_BINARY_DIR}/script-data/tap-picture --script ${AD_SCRIPT_DIR}/tap-picture.script)
set_tests_properties(binary_tap_picture PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy"
  FAIL_REGULAR_EXPRESSION "line [1-8]:")

add_test(NAME binary_check_assets_reports_broken COMMAND ${AD_SCRIPT_DIR}/check-assets-broken.sh ${AD_BIN})
add_test(NAME binary_check_assets COMMAND ${AD_BIN} --check-assets --resources ${AD_RES})
set_tests_properties(binary_check_assets_reports_broken binary_check_assets PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
add_test(NAME binary_bad_size COMMAND ${AD_SCRIPT_DIR}/expect-exit.sh 2 ${AD_BIN} --size 800x600junk --check-assets)

# Each demo scene runs headless and is photographed.
foreach(demo render gestures menus mask scroll alert progress)
  add_test(NAME demo_${demo}
    COMMAND ${AD_BIN} --headless --strict --seed 1 --resources ${AD_RES} --demo ${demo}
            --data ${CMAKE_BINARY_DIR}/script-data/demo-${demo} --shots ${CMAKE_BINARY_DIR}/shots/demo-${demo}
            --script ${AD_SCRIPT_DIR}/demo-scene.script)
  set_tests_properties(demo_${demo} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endforeach()
add_test(NAME binary_unknown_demo COMMAND ${AD_SCRIPT_DIR}/expect-exit.sh 2 ${AD_BIN} --headless --demo nothing)
set_tests_properties(binary_unknown_demo PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")

# Strict runs end at the first error line with exit 4; without --strict a
# script step that fails (an unknown host name, a shot that cannot be
# written) exits 3.
add_test(NAME binary_strict_missing_picture
  COMMAND ${AD_SCRIPT_DIR}/strict-missing-asset.sh ${AD_BIN} ${AD_RES} ${AD_SCRIPT_DIR}/game-phase1-sounds.script
          brush_icon.png)
add_test(NAME binary_strict_missing_sound
  COMMAND ${AD_SCRIPT_DIR}/strict-missing-asset.sh ${AD_BIN} ${AD_RES} ${AD_SCRIPT_DIR}/game-phase1-sounds.script
          "Tooth Brush.ogg")
add_test(NAME binary_strict_missing_particles
  COMMAND ${AD_SCRIPT_DIR}/strict-missing-asset.sh ${AD_BIN} ${AD_RES} ${AD_SCRIPT_DIR}/game-phase1-sounds.script
          spongeBubbles.plist)
add_test(NAME binary_strict_unknown_host
  COMMAND ${AD_SCRIPT_DIR}/expect-exit.sh 4 ${AD_BIN} --headless --strict --resources ${AD_RES}
          --data ${CMAKE_BINARY_DIR}/script-data/unknown-host --script ${AD_SCRIPT_DIR}/unknown-host.script)
add_test(NAME binary_unknown_host
  COMMAND ${AD_SCRIPT_DIR}/expect-exit.sh 3 ${AD_BIN} --headless --resources ${AD_RES}
          --data ${CMAKE_BINARY_DIR}/script-data/unknown-host --script ${AD_SCRIPT_DIR}/unknown-host.script)
add_test(NAME binary_strict_unwritable_shot
  COMMAND ${AD_SCRIPT_DIR}/expect-exit.sh 4 ${AD_BIN} --headless --strict --resources ${AD_RES}
          --data ${CMAKE_BINARY_DIR}/script-data/unwritable --shots /proc/no-such-folder
          --script ${AD_SCRIPT_DIR}/shot-only.script)
add_test(NAME binary_unwritable_shot
  COMMAND ${AD_SCRIPT_DIR}/expect-exit.sh 3 ${AD_BIN} --headless --resources ${AD_RES}
          --data ${CMAKE_BINARY_DIR}/script-data/unwritable --shots /proc/no-such-folder
          --script ${AD_SCRIPT_DIR}/shot-only.script)
set_tests_properties(binary_strict_missing_picture binary_strict_missing_sound binary_strict_missing_particles
  binary_strict_unknown_host binary_unknown_host binary_strict_unwritable_shot binary_unwritable_shot
  PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")

# The binary as a newcomer meets it: no display, no sound card, a wrong
# resources folder, seeds that do not fit the generator.
add_test(NAME binary_no_display COMMAND ${AD_SCRIPT_DIR}/no-display.sh ${AD_BIN} ${AD_RES})
add_test(NAME binary_headless_audio_on_the_game_clock COMMAND ${AD_SCRIPT_DIR}/headless-audio.sh ${AD_BIN} ${AD_RES})
# The same script, the same log lines, sound for sound, run after run.
add_test(NAME binary_headless_audio_repeats
  COMMAND ${AD_SCRIPT_DIR}/headless-audio-repeat.sh ${AD_BIN} ${AD_RES})
set_tests_properties(binary_headless_audio_repeats PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
# What a newcomer sees: scripts/play without a display, on this built tree;
# and the terminal against the log file, quiet and with --verbose.
add_test(NAME binary_play_without_display COMMAND ${AD_SCRIPT_DIR}/play-no-display.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
add_test(NAME binary_terminal_and_log
  COMMAND ${AD_SCRIPT_DIR}/verbose-log.sh ${AD_BIN} ${AD_RES} ${AD_SCRIPT_DIR}/game-phase1-sounds.script brush_icon.png)
set_tests_properties(binary_terminal_and_log PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
add_test(NAME binary_first_frame_libraries COMMAND ${AD_SCRIPT_DIR}/first-frame-libraries.sh ${AD_BIN} ${AD_RES})
add_test(NAME binary_no_truetype COMMAND ${AD_SCRIPT_DIR}/no-truetype.sh ${AD_BIN} ${AD_RES})
add_test(NAME binary_resources_missing
  COMMAND ${AD_SCRIPT_DIR}/expect-exit.sh 2 ${AD_BIN} --headless --resources ${CMAKE_BINARY_DIR}/no-such-folder
          --data ${CMAKE_BINARY_DIR}/script-data/resources --script ${AD_SCRIPT_DIR}/shot-only.script)
add_test(NAME binary_resources_without_manifest
  COMMAND ${AD_SCRIPT_DIR}/expect-exit.sh 2 ${AD_BIN} --headless --resources ${AD_SCRIPT_DIR}
          --data ${CMAKE_BINARY_DIR}/script-data/resources --script ${AD_SCRIPT_DIR}/shot-only.script)
foreach(seed -1 99999999999999999999 +5 abc)
  string(MAKE_C_IDENTIFIER "${seed}" seed_name)
  add_test(NAME binary_bad_seed_${seed_name}
    COMMAND ${AD_SCRIPT_DIR}/expect-exit.sh 2 ${AD_BIN} --headless --seed ${seed} --check-assets)
endforeach()
add_test(NAME binary_largest_seed
  COMMAND ${AD_BIN} --headless --seed 18446744073709551615 --resources ${AD_RES}
          --data ${CMAKE_BINARY_DIR}/script-data/seed --shots ${CMAKE_BINARY_DIR}/shots/seed
          --script ${AD_SCRIPT_DIR}/shot-only.script)
set_tests_properties(binary_resources_missing binary_resources_without_manifest binary_largest_seed PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")

# The test runner of scripts/test: no tests is a failure; only
# LeakSanitizer's tracer crash earns a second run.
add_test(NAME scripts_run_ctest COMMAND ${AD_SCRIPT_DIR}/run-ctest-test.sh ${CMAKE_SOURCE_DIR})

# The whole-game runs' shots against their goldens.
include(${CMAKE_SOURCE_DIR}/tests/goldens/goldens.cmake)
