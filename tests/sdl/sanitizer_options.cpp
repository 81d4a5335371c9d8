// SPDX-License-Identifier: GPL-3.0-or-later
// The SDL tests' sanitizer defaults, in one place.
//
// Under AddressSanitizer: the dynamic TLS blocks of loaded libraries are not tracked. With
// them tracked, the exit-time leak scan read a slot of the main thread's dynamic TLS with
// bounds that pointed nowhere and crashed, after every test had passed, in every run of one
// build and in none of another: its tracking seems out of step with Debian 12's C library.
// The blocks belong to the GL driver and the other libraries; the program's own memory is
// still checked.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}

// SDL's X11 driver asks D-Bus for input methods, and libdbus keeps a buffer to the end.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so";
}
#endif
