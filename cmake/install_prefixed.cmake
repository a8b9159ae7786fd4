# Run by `cmake --install` (and by cpack): fills the install prefix into the
# manual page and the desktop entry that the build staged with @PREFIX@ left
# open, compresses the page and the Debian changelog as Debian asks (gzip -9n:
# the same bytes every time), and installs them. DESTDIR is added by
# file(INSTALL) itself.
set(PREFIX "${CMAKE_INSTALL_PREFIX}")
# A folder of this run's own: two installs of one build may run at once.
string(RANDOM LENGTH 12 run)
set(out "${POLYANKA_STAGE}/installed-${run}")
configure_file("${POLYANKA_STAGE}/polyanka.6" "${out}/polyanka.6" @ONLY)
configure_file("${POLYANKA_STAGE}/${POLYANKA_DESKTOP}" "${out}/${POLYANKA_DESKTOP}" @ONLY)
foreach(page polyanka.6 changelog.Debian)
  set(from "${out}/${page}")
  if(page STREQUAL "changelog.Debian")
    set(from "${POLYANKA_STAGE}/${page}")
  endif()
  execute_process(COMMAND gzip -9n -c "${from}" OUTPUT_FILE "${out}/${page}.gz" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip could not compress ${from}")
  endif()
endforeach()

function(polyanka_install_into dir)
  if(IS_ABSOLUTE "${dir}")
    set(to "${dir}")
  else()
    set(to "${CMAKE_INSTALL_PREFIX}/${dir}")
  endif()
  file(INSTALL DESTINATION "${to}" TYPE FILE FILES ${ARGN})
endfunction()
polyanka_install_into("${POLYANKA_MANDIR}/man6" "${out}/polyanka.6.gz")
polyanka_install_into("${POLYANKA_APPSDIR}" "${out}/${POLYANKA_DESKTOP}")
polyanka_install_into("${POLYANKA_DOCDIR}" "${out}/changelog.Debian.gz")
file(REMOVE_RECURSE "${out}")
