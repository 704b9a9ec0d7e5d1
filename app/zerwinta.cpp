// Zerwinta: N-M interaction curves of circular reinforced-concrete sections.

#include "app/texcept.h"

#if defined(__SANITIZE_ADDRESS__)
// The leak report at shutdown lists what the program leaves allocated. The system's D-Bus
// library, which the toolkit opens for the desktop session, keeps a buffer until the
// process ends; it is not the program's and is left out of the report.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

// A program without leaks shows nothing at all.
extern "C" const char *__lsan_default_options()
{
    return "print_suppressions=0";
}
#endif

int main(int argc, char **argv)
{
    return zerwinta(argc, argv);
}
