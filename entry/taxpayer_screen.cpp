// The screen procedure of the taxpayer screen "TS0010": it prepares the
// field table, checks the search key, the filing status and the preparer
// number as they are typed and the whole record before it is accepted, and
// shows the preparer's name beside the preparer number.
#include "entry/taxpayer_screen.h"

#include <cstring>
#include <string>

#include "core/console/console.h"
#include "core/screens/picture.h"
#include "core/screens/screen_state.h"
#include "core/store/preparers.h"
#include "core/store/taxpayer.h"

namespace {

// Check codes the procedure gives the fields at event 0.
constexpr int kCheckFilingStatus = 1;
constexpr int kCheckPreparer = 2;
constexpr int kCheckSearchKey = 3;
constexpr int kCheckRefShown = 4;

const char kMsgFilingStatus[] = "MUST BE 1 THRU 5";
const char kMsgPreparerRange[] = "PREPARER NUMBER OUT OF RANGE";
const char kMsgPreparerMissing[] = "PREPARER NOT FOUND";
const char kMsgSearchKey[] = "SEARCH KEY SHOULD NOT BE BLANK OR START WITH BLANK";
const char kMsgBlank[] = "FIELD MAY NOT BE BLANK";

// The preparer's name: preparer text positions 115-139.
constexpr int kPreparerNamePos = 115;
constexpr int kPreparerNameWidth = 25;
constexpr int kPreparerNameGap = 5;  // columns from the field to the name

bool IsFilingStatus(char c) {
  return c != '\0' && std::strchr("12345", c) != nullptr;
}

bool IsBlank(TpText field) {
  return TaxpayerText(field).find_first_not_of(' ') == std::string::npos;
}

void Open() {
  if (FieldAt(kTsSearchKeyField)) {
    FieldAt(kTsSearchKeyField)->flags |= kFlagUpper;
    FieldAt(kTsSearchKeyField)->check = kCheckSearchKey;
  }
  if (FieldAt(kTsFilingStatusField)) {
    FieldAt(kTsFilingStatusField)->type = kTypeText;
    FieldAt(kTsFilingStatusField)->check = kCheckFilingStatus;
  }
  if (FieldAt(Scr().N)) FieldAt(Scr().N)->check = kCheckPreparer;
  // The reference number is drawn through "00000-", as everywhere else.
  if (FieldAt(kTsRefField)) FieldAt(kTsRefField)->check = kCheckRefShown;
}

void CheckField() {
  ScreenState& s = Scr();
  switch (s.cur.check) {
    case kCheckFilingStatus:
      if (!IsFilingStatus(s.typed[0])) s.checkMsg = kMsgFilingStatus;
      break;
    case kCheckPreparer:
      if (s.enteredValue < 0 || s.enteredValue > kPreparerSlots) {
        s.checkMsg = kMsgPreparerRange;
      } else {
        RequestedPreparer() = s.enteredValue;
        if (!GetPrp()) s.checkMsg = kMsgPreparerMissing;
      }
      break;
    case kCheckSearchKey:
      if (s.typed[0] == ' ') s.checkMsg = kMsgSearchKey;
      break;
    default:
      break;
  }
}

// The checks before the record is accepted; the first failing one sets
// the field-check message.
void CheckSave() {
  ScreenState& s = Scr();
  const std::string status = TaxpayerText(kTpFilingStatus);
  if (!IsFilingStatus(status[0])) {
    s.checkMsg = kMsgFilingStatus;
    return;
  }
  if (TaxpayerText(kTpSearchKey)[0] == ' ') {
    s.checkMsg = kMsgSearchKey;
    return;
  }
  for (TpText required : {kTpName, kTpSsn, kTpCardName}) {
    if (IsBlank(required)) {
      s.checkMsg = kMsgBlank;
      return;
    }
  }
  if (status[0] == '2') {
    for (TpText required : {kTpSpouseSsn, kTpSpouseCardName}) {
      if (IsBlank(required)) {
        s.checkMsg = kMsgBlank;
        return;
      }
    }
  }
}

uint16_t ShowField() {
  const CurField& f = Scr().cur;
  if (f.check == kCheckRefShown) {
    ColNent();
    PutAt(f.col, f.row, Picture("00000-", TaxpayerRec().num[kTpRefValue]), f.cells());
    return 0;
  }
  if (f.check != kCheckPreparer) return 1;
  const int32_t number = TaxpayerRec().num[kTpPreparerValue];
  if (number != Preparer().num[0]) {
    RequestedPreparer() = number;
    GetPrp();
  }
  ColNent();
  PutAt(f.col + kPreparerNameGap, f.row, Preparer().text + kPreparerNamePos - 1,
        kPreparerNameWidth);
  return 1;
}

}  // namespace

uint16_t TaxpayerScreenProc(uint16_t event) {
  switch (event) {
    case 0:
      Open();
      return 1;
    case 3: {
      // Summary value 0 is the filing status.
      const char digit = TaxpayerText(kTpFilingStatus)[0];
      Summary(0) = digit >= '0' && digit <= '9' ? digit - '0' : 0;
      return 1;
    }
    case kEventCheckField:
      CheckField();
      return 1;
    case 5:
      CheckSave();
      return 1;
    case kEventShowField:
      return ShowField();
    default:
      return 1;
  }
}
