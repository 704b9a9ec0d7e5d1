// Zerwinta: N-M interaction curves of circular reinforced-concrete sections.

#include "app/texcept.h"

int main(int argc, char **argv)
{
    return zerwinta(argc, argv);
}
