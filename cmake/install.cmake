# cmake --install: the three programs and their manual pages.
include(GNUInstallDirs)
foreach(program rtedit rtprint txtool)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
install(FILES
  ${CMAKE_SOURCE_DIR}/entry/rtedit.1
  ${CMAKE_SOURCE_DIR}/print/rtprint.1
  ${CMAKE_SOURCE_DIR}/tools/txtool/txtool.1
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
