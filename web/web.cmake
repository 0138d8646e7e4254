# The web build: the engine and the game compiled to WebAssembly by
# emscripten (emcmake cmake; web/build.sh runs it). The C libraries come
# from web/deps.sh's cache, built from Debian's sources; emscripten's ports
# are never used (they download). One thread, WebGL, Web Audio.
set(AD_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web-deps" CACHE PATH "The web libraries built by web/deps.sh")
foreach(lib sdl2 zlib libpng pugixml)
  if(NOT EXISTS ${AD_WEB_DEPS}/${lib}/stamp)
    message(FATAL_ERROR "${AD_WEB_DEPS}/${lib} is not built: run web/deps.sh")
  endif()
endforeach()

add_library(web_deps INTERFACE)
target_include_directories(web_deps SYSTEM INTERFACE
  ${AD_WEB_DEPS}/sdl2/include/SDL2 ${AD_WEB_DEPS}/sdl2/include
  ${AD_WEB_DEPS}/libpng/include ${AD_WEB_DEPS}/zlib/include ${AD_WEB_DEPS}/pugixml/include)
target_link_libraries(web_deps INTERFACE
  ${AD_WEB_DEPS}/sdl2/lib/libSDL2.a ${AD_WEB_DEPS}/libpng/lib/libpng.a
  ${AD_WEB_DEPS}/zlib/lib/libz.a ${AD_WEB_DEPS}/pugixml/lib/libpugixml.a)

# The JNI code is compiled in as on the desktop (the game's bridge is one
# code base) and never finds a Java VM: its header comes from the JDK.
set(AD_JDK "/usr/lib/jvm/java-17-openjdk-amd64" CACHE PATH "A JDK whose jni.h the bridge compiles against")
# The alert's font library is opened with dlopen, which finds nothing on the
# web: the alert is drawn without its text. Only SDL_ttf's header is needed,
# copied alone so that the desktop's SDL headers stay out of the build.
set(AD_WEB_TTF_INCLUDE ${CMAKE_BINARY_DIR}/ttf-include)
file(COPY /usr/include/SDL2/SDL_ttf.h DESTINATION ${AD_WEB_TTF_INCLUDE})

# The engine without what the web does its own way: FFmpeg's decoder (the
# browser decodes), SDL's threaded audio output, the desktop's GL driver
# warm-up (a Mesa thread).
file(GLOB_RECURSE AD_ENGINE_SOURCES CONFIGURE_DEPENDS engine/*.cpp)
list(FILTER AD_ENGINE_SOURCES EXCLUDE REGEX
  "/engine/audio/(Decoder|FfmpegInput|FfmpegLibrary|AudioOutput)\\.cpp$|/engine/audio/sdl/|/engine/platform/desktop/GlDriverWarmup\\.cpp$")
add_library(engine STATIC ${AD_ENGINE_SOURCES})
target_include_directories(engine PUBLIC ${CMAKE_SOURCE_DIR} ${AD_JDK}/include ${AD_JDK}/include/linux)
target_include_directories(engine PRIVATE ${AD_WEB_TTF_INCLUDE})
target_compile_options(engine PRIVATE ${AD_WARNINGS})
target_link_libraries(engine PUBLIC web_deps)

include(cmake/PlacementHeaders.cmake)
file(GLOB_RECURSE AD_GAME_SOURCES CONFIGURE_DEPENDS Classes/*.cpp)
add_library(game STATIC ${AD_GAME_SOURCES})
target_include_directories(game PUBLIC ${CMAKE_SOURCE_DIR}/Classes ${CMAKE_BINARY_DIR}/generated)
add_dependencies(game placement_headers)
target_compile_options(game PRIVATE ${AD_WARNINGS})
target_compile_definitions(game PRIVATE
  AD_ANALYTICS_TRACKING_ID="${AD_ANALYTICS_TRACKING_ID}"
  AD_JAVA_HOST_ACTIVITY="${AD_JAVA_HOST_ACTIVITY}"
  AD_JAVA_ENGINE_ACTIVITY="${AD_JAVA_ENGINE_ACTIVITY}"
  AD_JAVA_NATIVE_INTERFACE="${AD_JAVA_NATIVE_INTERFACE}"
  AD_JAVA_ANALYTICS="${AD_JAVA_ANALYTICS}")
target_link_libraries(game PUBLIC engine)

# The web binary: its main loop, with the desktop's command line, game
# entry and script file reader.
add_executable(animal-dentist web/main.cpp desktop/Options.cpp desktop/OptionValues.cpp desktop/GameEntry.cpp
  desktop/ScriptFile.cpp)
set_target_properties(animal-dentist PROPERTIES SUFFIX ".js")
target_compile_options(animal-dentist PRIVATE ${AD_WARNINGS})
target_compile_definitions(animal-dentist PRIVATE AD_VERSION="${PROJECT_VERSION}")
target_include_directories(animal-dentist PRIVATE ${CMAKE_SOURCE_DIR}/desktop)
target_link_libraries(animal-dentist PRIVATE game)
set(AD_WEB_RESOURCES "" CACHE PATH "The built Resources/ folder that the site preloads at /Resources")
if(NOT EXISTS ${AD_WEB_RESOURCES}/manifest.txt)
  message(FATAL_ERROR "AD_WEB_RESOURCES (${AD_WEB_RESOURCES}) is not a built Resources/ folder")
endif()
set(AD_WEB_JS ${CMAKE_SOURCE_DIR}/engine/platform/web)
target_link_options(animal-dentist PRIVATE
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1 -sFULL_ES2=0
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sEXIT_RUNTIME=0 -sINVOKE_RUN=1 -sFORCE_FILESYSTEM=1
  -sEXPORTED_FUNCTIONS=['_main','_malloc','_free']
  -sEXPORTED_RUNTIME_METHODS=['FS','callMain','UTF8ToString','stringToUTF8','lengthBytesUTF8','addRunDependency','removeRunDependency']
  --pre-js ${AD_WEB_JS}/web-pre.js
  --js-library ${AD_WEB_JS}/web-library.js
  --preload-file ${AD_WEB_RESOURCES}@/Resources
  # The alert's font is only read through SDL_ttf, which the web build
  # lacks: it stays out of the download.
  "--exclude-file=*.ttf")
file(GLOB AD_WEB_RESOURCE_FILES CONFIGURE_DEPENDS ${AD_WEB_RESOURCES}/*)
set_property(TARGET animal-dentist APPEND PROPERTY LINK_DEPENDS ${AD_WEB_JS}/web-pre.js ${AD_WEB_JS}/web-library.js
  ${AD_WEB_RESOURCE_FILES})
