// What the programs of a sanitized build run with, unless the environment says otherwise: every check is
// on, and only what lies in the libraries beneath the app is let through.

// The web engine frees some of its own objects with another size than it made them with.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}

// What the libraries keep to the end is named in the suppressions beside this file; quietly, since tests
// read what programs print.
extern "C" const char* __lsan_default_options()
{
    return "suppressions=" KESTROVA_SUPPRESSIONS_FOLDER "lsan.supp:print_suppressions=0";
}

// A finding tells where it was made; the few false ones are named in the suppressions beside this file.
extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1:suppressions=" KESTROVA_SUPPRESSIONS_FOLDER "ubsan.supp";
}
