// The client invoice: the balance or refund of the return, the 1988
// estimated tax payments and the charges, as the calculation pass left
// them in "W080".
#include "print/page_api.h"

void PageInvoice() {
  if (!LoadPageRecord(Areas().form, "W080")) return;  // no invoice: nothing prints
  PrintSection(0);
}
