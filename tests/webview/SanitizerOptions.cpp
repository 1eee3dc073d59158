// The web engine frees some of its own objects with another size than it made them with; the address
// sanitizer would stop every page test on that, in code that is not ours.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
