# The print program and what it is built from.
#
#   tplc                  tools/tplc: .tpl sources -> C++ constant data
#   templates_generated   every print/templates/*.tpl with FindTemplate
#   print_lib             print/*.cpp but main.cpp: the page routines, the
#                         interpreter and the output layer, linked by
#                         rtprint, txtool and the print tests
#   rtprint               print/main.cpp on print_lib

file(GLOB TPLC_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/tplc/*.cpp)
add_executable(tplc ${TPLC_SOURCES})
target_include_directories(tplc PRIVATE ${CMAKE_SOURCE_DIR})

file(GLOB RT_TEMPLATE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/print/templates/*.tpl)
list(SORT RT_TEMPLATE_SOURCES)
set(RT_TEMPLATES_CPP ${CMAKE_BINARY_DIR}/generated/templates_generated.cpp)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/generated)
add_custom_command(
  OUTPUT ${RT_TEMPLATES_CPP}
  COMMAND tplc -o ${RT_TEMPLATES_CPP} ${RT_TEMPLATE_SOURCES}
  DEPENDS tplc ${RT_TEMPLATE_SOURCES}
  COMMENT "Compiling print templates"
  VERBATIM)
add_library(templates_generated STATIC ${RT_TEMPLATES_CPP})
target_include_directories(templates_generated PUBLIC ${CMAKE_SOURCE_DIR})

# cairo's PDF surface (Debian libcairo2-dev) draws the PDF print files; the
# PDF writer loads the library when it first writes a PDF.
find_path(CAIRO_INCLUDE_DIR cairo-pdf.h PATH_SUFFIXES cairo REQUIRED)
find_library(CAIRO_LIBRARY cairo REQUIRED)
# The font files are read through cairo's FreeType backend (its headers
# come with libcairo2-dev as libfreetype-dev).
find_path(FREETYPE_INCLUDE_DIR ft2build.h PATH_SUFFIXES freetype2 REQUIRED)

file(GLOB PRINT_LIB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/print/*.cpp)
list(FILTER PRINT_LIB_SOURCES EXCLUDE REGEX "/print/main\\.cpp$")
add_library(print_lib STATIC ${PRINT_LIB_SOURCES})
target_include_directories(print_lib PRIVATE ${CAIRO_INCLUDE_DIR} ${FREETYPE_INCLUDE_DIR})
target_link_libraries(print_lib PUBLIC core templates_generated ${CMAKE_DL_LIBS})

add_executable(rtprint ${CMAKE_SOURCE_DIR}/print/main.cpp)
target_link_libraries(rtprint PRIVATE print_lib)

# txtool prints, the print tests drive the print code and run tplc, and
# the print benchmark prints.
function(rt_link_print)
  if(TARGET txtool_lib)
    target_link_libraries(txtool_lib PUBLIC print_lib)
  endif()
  if(TARGET print_bench)
    target_link_libraries(print_bench PRIVATE print_lib)
  endif()
  if(TARGET print_tests)
    target_link_libraries(print_tests PRIVATE print_lib)
    target_sources(print_tests PRIVATE ${CMAKE_SOURCE_DIR}/tools/tplc/compile.cpp)
    add_dependencies(print_tests tplc rtprint rtedit txtool)
  endif()
endfunction()
cmake_language(DEFER CALL rt_link_print)
