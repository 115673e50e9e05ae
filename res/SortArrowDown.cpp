// Draws bitmap 144, the heard list's arrow pointing down.
#include "SortArrowBitmap.h"

int main(int argc, char** argv)
{
    return sort_arrow::Main(argc, argv, sort_arrow::kDown);
}
