// Linked into every sanitized program, so that none needs an environment variable to run cleanly.

extern "C" {

// Mesa unloads its driver at exit, which would turn the driver's live globals into leaks without a name.
int dlclose(void*) {
    return 0;
}

const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
}
