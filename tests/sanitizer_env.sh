# Sanitizer settings for the tests, the soak and the broken-asset table; sourced
# by the scripts in scripts/ from the repository root. A Release binary ignores them.

# Leaks are checked at the exit of every test program and of the game. The
# suppressions cover what system libraries keep until the process ends (see
# the file). The leak checker of this toolchain can crash in its own thread
# tracer on a dynamic TLS block that glibc leaves stale after a module is
# unloaded (about one run in twenty); it is told not to track dynamic TLS,
# where nothing of the game's lives.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
