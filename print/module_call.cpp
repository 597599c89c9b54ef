/*
 * Hands a print record buffer to the form modules through their own protocol header.
 */
#include "print/module_call.h"

#include "core/calc/module_protocol.h"

void MakeCurrentRecord(RecBuf& rb) {
  MakeCurrent(rb);
}
