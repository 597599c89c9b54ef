// The form-module services a print file needs, without the screen state
// (whose struct Areas would clash with the print areas' Areas()).
#pragma once
#include "core/store/records.h"

// Makes `rb` the current record of the form modules and their arithmetic.
void MakeCurrentRecord(RecBuf& rb);
