// Paged lists on the screen: rows 4 to 21 hold the lines of one page under
// the column header on row 3.
#pragma once
#include <cstdint>

// Advances to the next line; past row 21 the operator is asked to continue
// ("E" ends the list: result 0) and the page is cleared. Leaves the cursor
// at column 0 of the new line; result 1.
int PageLine();
