# cmake --install (and make install PREFIX=...) puts the program, its manual page and
# its bash completion, which the program writes from its own command tables, in place.
include(GNUInstallDirs)

set(VANTRO_COMPLETION ${CMAKE_BINARY_DIR}/generated/vantro.bash)
add_custom_command(OUTPUT ${VANTRO_COMPLETION}
  COMMAND vantro completion > ${VANTRO_COMPLETION}
  DEPENDS vantro
  COMMENT "Writing the bash completion of vantro")
add_custom_target(vantro_completion ALL DEPENDS ${VANTRO_COMPLETION})

install(TARGETS vantro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/docs/vantro.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${VANTRO_COMPLETION} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
  RENAME vantro)
