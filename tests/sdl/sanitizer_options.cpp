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
#endif
