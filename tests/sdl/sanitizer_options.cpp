// Under AddressSanitizer: the dynamic TLS blocks of loaded libraries are not tracked. Its
// tracking of them is out of step with Debian 12's C library: the exit-time leak scan read
// a slot of the main thread's dynamic TLS with bounds that pointed nowhere and crashed, after
// every test had passed, in whole runs of one build and not another. The blocks belong to
// the GL driver and the other libraries; the program's own memory is still checked.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
#endif
