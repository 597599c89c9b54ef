// The taxpayer lookup and browse both programs show, and the taxpayer
// banner. Built on the screens and the taxpayer directory of core/store.
#pragma once

#include "core/store/taxpayer.h"

// The lookup on rows 22 and 23; 1 when a taxpayer was selected.
int TaxpayerLookup();
// Browse from KeyedText() with the key shown at (col,row) and `show`
// drawing the taxpayer; 1 when accepted with F3.
int Browse(int col, int row, void (*show)());
// The taxpayer banner: "%s %-45.45s" of the number through "00000-" and the name.
void TaxpayerLine(int row);
