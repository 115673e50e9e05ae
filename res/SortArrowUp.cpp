// Draws bitmap 145, the heard list's arrow pointing up.
#include "SortArrowBitmap.h"

int main(int argc, char** argv)
{
    return sort_arrow::Main(argc, argv, sort_arrow::kUp);
}
