# Installs the build into a scratch prefix and checks that a desktop finds the program:
# the executable, a desktop entry that starts it and names its icon, and that icon.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

set(program ${PREFIX}/bin/velvra)
set(entry ${PREFIX}/share/applications/velvra.desktop)
set(icon ${PREFIX}/share/icons/hicolor/32x32/apps/velvra.png)
foreach(f ${program} ${entry} ${icon})
  if(NOT EXISTS ${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
execute_process(COMMAND test -x ${program} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "not executable: ${program}")
endif()

file(STRINGS ${entry} lines ENCODING UTF-8)
list(GET lines 0 first)
if(NOT first STREQUAL "[Desktop Entry]")
  message(FATAL_ERROR "${entry} does not open with [Desktop Entry]")
endif()
foreach(want "Type=Application" "Name=Velvra iz koordinat" "Exec=velvra" "Icon=velvra" "Terminal=false")
  list(FIND lines "${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${entry} lacks the line ${want}")
  endif()
endforeach()

# A PNG of 32 x 32: the signature, then IHDR's width and height.
file(READ ${icon} head HEX LIMIT 24)
string(SUBSTRING "${head}" 0 16 signature)
string(SUBSTRING "${head}" 32 16 size)
if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT size STREQUAL "0000002000000020")
  message(FATAL_ERROR "${icon} is not a 32 x 32 PNG (${head})")
endif()
