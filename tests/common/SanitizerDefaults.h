#pragma once

// The sanitizers' options and leak suppressions, built into each test program (include this in
// exactly one file of it, its main) so that they hold however the tests are started. The
// sanitizer runtime calls these at start; without sanitizers nothing calls them.

extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "detect_leaks=1:abort_on_error=0:strict_string_checks=1";
}

extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions()
{
    // Qt PDF 6.4 keeps the parser's objects of a document that failed to load.
    return "leak:QPdfDocumentPrivate::initiateAsyncLoadWithTotalSizeKnown\n"
           "leak:QPdfDocumentPrivate::tryLoadDocument\n";
}

extern "C" __attribute__((visibility("default"), used)) const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}
