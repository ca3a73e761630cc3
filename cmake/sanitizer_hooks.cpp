// Linked into every sanitized program, so that none needs an environment variable to run cleanly.

extern "C" {

// Mesa unloads its driver at exit, which would turn the driver's live globals into leaks without a name.
int dlclose(void*) {
    return 0;
}

const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

// The sanitizers' record of dynamic TLS blocks can keep a stale range from the GL driver's threads, and the leak
// check at exit then reads unmapped memory and aborts. Without it dynamic TLS is not scanned; nothing of ours lives
// only there.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
}
