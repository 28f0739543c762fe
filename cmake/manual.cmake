# The operating manual rovena.pcl and the notice MOKSEN are text files in
# data/manual that a maintainer edits; the set-up carries them inside the program.
set(VANTRO_MANUAL_DIR ${CMAKE_SOURCE_DIR}/data/manual)
set(VANTRO_MANUAL_SOURCE ${CMAKE_BINARY_DIR}/generated/tools/manual_text.cpp)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${VANTRO_MANUAL_DIR}/rovena.pcl ${VANTRO_MANUAL_DIR}/MOKSEN
  ${CMAKE_SOURCE_DIR}/cmake/manual_text.cpp.in)

function(vantro_read_text file variable)
  file(READ ${file} text)
  # Lines end in LF here; the set-up writes them with CR LF.
  string(REPLACE "\r" "" text "${text}")
  string(FIND "${text}" ")manual_text" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${file} holds \")manual_text\", which ends the embedded text")
  endif()
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

vantro_read_text(${VANTRO_MANUAL_DIR}/rovena.pcl VANTRO_MANUAL_TEXT)
vantro_read_text(${VANTRO_MANUAL_DIR}/MOKSEN VANTRO_NOTICE_TEXT)
configure_file(${CMAKE_SOURCE_DIR}/cmake/manual_text.cpp.in ${VANTRO_MANUAL_SOURCE} @ONLY)
target_sources(vantro_tools PRIVATE ${VANTRO_MANUAL_SOURCE})
