# The screen compiler and the screens it compiles.
#
#   screenc             tools/screenc: .scr sources -> C++ constant data
#   screens_generated   the screens of entry/screens/*.scr with FindScreenDef
#                       (an empty registry while there are no sources)
#
# rtedit and the screens tests link screens_generated; the screens tests also
# get tests/screens/data/sample.scr compiled in as FindSampleScreenDef and
# run screenc itself from the build directory.

file(GLOB SCREENC_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/screenc/*.cpp)
add_executable(screenc ${SCREENC_SOURCES})
target_include_directories(screenc PRIVATE ${CMAKE_SOURCE_DIR})

file(GLOB RT_SCREEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/entry/screens/*.scr)
list(SORT RT_SCREEN_SOURCES)
set(RT_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${RT_GENERATED_DIR})

# rt_compile_screens(OUTPUT REGISTRY SOURCES...): a custom command that runs
# screenc over SOURCES into OUTPUT with the lookup function REGISTRY.
function(rt_compile_screens output registry)
  add_custom_command(
    OUTPUT ${output}
    COMMAND screenc --registry ${registry} -o ${output} ${ARGN}
    DEPENDS screenc ${ARGN}
    COMMENT "Compiling screens into ${output}"
    VERBATIM)
endfunction()

rt_compile_screens(${RT_GENERATED_DIR}/screens_generated.cpp FindScreenDef ${RT_SCREEN_SOURCES})
add_library(screens_generated STATIC ${RT_GENERATED_DIR}/screens_generated.cpp)
target_include_directories(screens_generated PUBLIC ${CMAKE_SOURCE_DIR})

# rtedit and the test programs are defined after this file is read: link them
# once the whole directory has been processed.
function(rt_link_screens)
  if(TARGET rtedit)
    target_link_libraries(rtedit PRIVATE screens_generated)
  endif()
  if(TARGET screens_tests)
    set(sample ${CMAKE_SOURCE_DIR}/tests/screens/data/sample.scr)
    rt_compile_screens(${RT_GENERATED_DIR}/sample_screens.cpp FindSampleScreenDef ${sample})
    target_sources(screens_tests PRIVATE ${RT_GENERATED_DIR}/sample_screens.cpp)
    target_link_libraries(screens_tests PRIVATE screens_generated)
    add_dependencies(screens_tests screenc)
  endif()
endfunction()
cmake_language(DEFER CALL rt_link_screens)
