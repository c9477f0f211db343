# Runs at install time: writes the menu entry with the launcher's full path
# under the final prefix and installs it. Paths are quoted and escaped as menu
# entries require, so a prefix with spaces or quotes still starts the game.

function(mudfray_absolute out path)
  cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE)
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

# Exec: one double-quoted argument with \ " ` $ escaped, then backslashes
# escaped again as in every string value, and % doubled (field codes).
function(mudfray_exec_value out path)
  foreach(special "\\" "\"" "`" "$")
    string(REPLACE "${special}" "\\${special}" path "${path}")
  endforeach()
  set(value "\"${path}\"")
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "%" "%%" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

mudfray_absolute(launcher "${MUDFRAY_LAUNCHER}")
if(launcher MATCHES "[\n\r\t]")
  message(FATAL_ERROR "A menu entry cannot name a launcher whose path holds a line break or tab: ${launcher}")
endif()
mudfray_exec_value(MUDFRAY_DESKTOP_EXEC "${launcher}")
string(REPLACE "\\" "\\\\" MUDFRAY_DESKTOP_TRY_EXEC "${launcher}")
configure_file("${MUDFRAY_DESKTOP_TEMPLATE}" "${MUDFRAY_DESKTOP_OUTPUT}" @ONLY)

mudfray_absolute(applications "${MUDFRAY_APPLICATIONS_DIR}")
file(INSTALL DESTINATION "${applications}" TYPE FILE FILES "${MUDFRAY_DESKTOP_OUTPUT}")
