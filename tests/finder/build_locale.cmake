# Builds sl_SI.UTF-8 into OUT for the decimal-comma locale test (LOCPATH=OUT).
# localedef comes with libc-bin, the locale's sources with the Debian package "locales".
find_program(LOCALEDEF localedef)
if(NOT LOCALEDEF)
  message(FATAL_ERROR "localedef not found (Debian package libc-bin)")
endif()
file(MAKE_DIRECTORY "${OUT}")
# localedef exits 1 on mere warnings with -c; what counts is the locale it leaves.
execute_process(COMMAND "${LOCALEDEF}" -c -i sl_SI -f UTF-8 "${OUT}/sl_SI.UTF-8"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT EXISTS "${OUT}/sl_SI.UTF-8/LC_NUMERIC")
  message(FATAL_ERROR "localedef could not build sl_SI.UTF-8 (exit ${status}; Debian package \"locales\"):\n${output}")
endif()
