# The Java test host (classes with the host's class paths that record every
# call) and the JVM test that loads libanimaldentist.so as Android would.
find_package(Java 17 COMPONENTS Development REQUIRED)

set(AD_JAVA_OUT ${CMAKE_BINARY_DIR}/java)
set(AD_JAVA_HOST_CLASSES ${AD_JAVA_OUT}/host-classes)
set(AD_JAVA_ANALYTICS_CLASSES ${AD_JAVA_OUT}/analytics-classes)
set(AD_JAVA_TEST_CLASSES ${AD_JAVA_OUT}/test-classes)

# One stand-in class per configured class path ("a/b/C" -> package a.b, class C).
function(ad_java_host_source template classPath prefix outVar)
  get_filename_component(cls ${classPath} NAME)
  get_filename_component(dir ${classPath} DIRECTORY)
  string(REPLACE "/" "." pkg "${dir}")
  set(${prefix}_PACKAGE ${pkg})
  set(${prefix}_CLASS ${cls})
  set(out ${AD_JAVA_OUT}/src/${classPath}.java)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/host/${template} ${out} @ONLY)
  set(${outVar} ${out} PARENT_SCOPE)
endfunction()

ad_java_host_source(HostActivity.java.in ${AD_JAVA_HOST_ACTIVITY} HOST AD_SRC_HOST)
ad_java_host_source(EngineActivity.java.in ${AD_JAVA_ENGINE_ACTIVITY} ENGINE AD_SRC_ENGINE)
ad_java_host_source(AndroidJNI.java.in ${AD_JAVA_NATIVE_INTERFACE} JNI AD_SRC_JNI)
ad_java_host_source(Analytics.java.in ${AD_JAVA_ANALYTICS} ANALYTICS AD_SRC_ANALYTICS)
set(AD_SRC_RECORD ${CMAKE_CURRENT_LIST_DIR}/hosttest/HostRecord.java)
set(AD_SRC_ENGINE_NATIVE ${CMAKE_SOURCE_DIR}/android/java/org/engine/lib/EngineNative.java)
file(GLOB AD_SRC_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/hosttest/*Test*.java
     ${CMAKE_CURRENT_LIST_DIR}/hosttest/Scenario*.java)

# The analytics class is compiled into a folder of its own, so a run can
# leave it off the class path (a host without analytics).
add_custom_command(
  OUTPUT ${AD_JAVA_OUT}/host.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${AD_JAVA_HOST_CLASSES} ${AD_JAVA_ANALYTICS_CLASSES} ${AD_JAVA_TEST_CLASSES}
  COMMAND ${Java_JAVAC_EXECUTABLE} -nowarn -d ${AD_JAVA_HOST_CLASSES}
          ${AD_SRC_RECORD} ${AD_SRC_HOST} ${AD_SRC_ENGINE} ${AD_SRC_JNI}
  COMMAND ${Java_JAVAC_EXECUTABLE} -nowarn -cp ${AD_JAVA_HOST_CLASSES} -d ${AD_JAVA_ANALYTICS_CLASSES}
          ${AD_SRC_ANALYTICS}
  COMMAND ${Java_JAVAC_EXECUTABLE} -nowarn -cp ${AD_JAVA_HOST_CLASSES} -d ${AD_JAVA_TEST_CLASSES}
          ${AD_SRC_ENGINE_NATIVE} ${AD_SRC_TESTS}
  COMMAND ${CMAKE_COMMAND} -E touch ${AD_JAVA_OUT}/host.stamp
  DEPENDS ${AD_SRC_RECORD} ${AD_SRC_HOST} ${AD_SRC_ENGINE} ${AD_SRC_JNI} ${AD_SRC_ANALYTICS}
          ${AD_SRC_ENGINE_NATIVE} ${AD_SRC_TESTS}
  COMMENT "Compiling the Java test host")
add_custom_target(java_test_host ALL DEPENDS ${AD_JAVA_OUT}/host.stamp)

# The bridge tests start a VM in their own process with the host classes.
if(TARGET bridge_tests)
  add_dependencies(bridge_tests java_test_host)
  target_link_libraries(bridge_tests PRIVATE ${JNI_LIBRARIES})
  if(TARGET android_glue)
    target_link_libraries(bridge_tests PRIVATE android_glue)
  endif()
  target_compile_definitions(bridge_tests PRIVATE
    AD_JAVA_HOST_CLASSPATH="${AD_JAVA_HOST_CLASSES}:${AD_JAVA_ANALYTICS_CLASSES}"
    AD_JAVA_HOST_CLASSPATH_NO_ANALYTICS="${AD_JAVA_HOST_CLASSES}")
endif()

# What the game has on this build: checks of scenes that are not there yet
# are left out rather than failed.
set(AD_GAME_FEATURES "")
foreach(pair "app:shell/AppDelegate.h" "splash:shell/SplashActivity.h" "menu:shell/MainScreen.h"
             "level:shell/LevelScreen.h" "phase1:phases/teeth/HelloWorld.h" "phases:phases/feeding/Phase6.h" "squeeze:shell/BannerSqueeze.h")
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 feature)
  list(GET pair 1 header)
  if(EXISTS ${CMAKE_SOURCE_DIR}/Classes/${header})
    list(APPEND AD_GAME_FEATURES ${feature})
  endif()
endforeach()
string(REPLACE ";" "," AD_GAME_FEATURES "${AD_GAME_FEATURES}")
string(REPLACE "/" "." AD_JAVA_NATIVE_INTERFACE_DOTTED "${AD_JAVA_NATIVE_INTERFACE}")

if(TARGET animaldentist)
  # The GL context the host's surface view would make current.
  add_library(adtestgl SHARED ${CMAKE_CURRENT_LIST_DIR}/testgl/TestSurface.cpp)
  target_include_directories(adtestgl PRIVATE ${JNI_INCLUDE_DIRS})
  target_link_libraries(adtestgl PRIVATE PkgConfig::GLES)
  set(AD_JVM_DATA ${CMAKE_BINARY_DIR}/jvm-data)
  file(MAKE_DIRECTORY ${AD_JVM_DATA})
  add_test(NAME jvm_host_test
    COMMAND ${Java_JAVA_EXECUTABLE} -Dad.testgl=$<TARGET_FILE:adtestgl>
            -cp ${AD_JAVA_HOST_CLASSES}:${AD_JAVA_TEST_CLASSES} hosttest.HostTest
            $<TARGET_FILE:animaldentist> ${CMAKE_BINARY_DIR}/Resources ${AD_JVM_DATA}
            "${AD_JAVA_HOST_CLASSES}:${AD_JAVA_ANALYTICS_CLASSES}:${AD_JAVA_TEST_CLASSES}"
            "${AD_JAVA_HOST_CLASSES}:${AD_JAVA_TEST_CLASSES}"
            ${AD_JAVA_NATIVE_INTERFACE_DOTTED} "${AD_GAME_FEATURES}")
  set_tests_properties(jvm_host_test PROPERTIES LABELS jvm TIMEOUT 300
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endif()
