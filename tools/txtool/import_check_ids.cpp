// The record ids an import may name: those of the screen directory's data
// screens, with the instance letters each keeps, the taxpayer record and
// the calculation record.
#include <map>
#include <string>

#include "core/screens/screen_def.h"
#include "entry/directory.h"
#include "tools/txtool/import_check.h"

namespace {

struct IdRule {
  std::string letters;  // the instance letters; empty for a single record
};

// The record group names of the data screens, each with the instance
// letters its group allows: none for single-instance screens, T and S for
// the forms kept per person, A to Z for the others.
const std::map<std::string, IdRule>& IdRules() {
  static const std::map<std::string, IdRule> rules = [] {
    std::map<std::string, IdRule> m;
    for (const DirEntry* e = Directory(); e->codes[0] != '\0'; ++e) {
      if (e->type() != 'S') continue;
      const ScreenSource* s = e->screen();
      if (!s) continue;
      std::string group(DefGroup(s->def), 5);
      while (!group.empty() && group.back() == ' ') group.pop_back();
      if (group.empty() || m.count(group)) continue;
      IdRule rule;
      if (e->group() == 'T') {
        rule.letters = "TS";
      } else if (e->group() != 'A' && e->group() != ' ') {
        rule.letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
      }
      m[group] = rule;
    }
    m["0010"] = IdRule{};
    m["CALC"] = IdRule{};
    return m;
  }();
  return rules;
}

}  // namespace

bool ValidRecordId(const std::string& id, std::string* why) {
  if (id.size() != 6) {
    *why = "record id is not 6 characters";
    return false;
  }
  std::string name = id.substr(0, 5);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  auto it = IdRules().find(name);
  if (name.empty() || name.find(' ') != std::string::npos || it == IdRules().end()) {
    *why = "record id \"" + id + "\" is not a record of the system";
    return false;
  }
  char letter = id[5];
  const std::string& letters = it->second.letters;
  if (letters.empty() && letter != ' ') {
    *why = "record id \"" + id + "\": " + name +
           " is a single record, the sixth character must be blank";
    return false;
  }
  if (!letters.empty() && (letter == ' ' || letters.find(letter) == std::string::npos)) {
    *why = "record id \"" + id + "\": " + name + " needs its instance letter (" +
           (letters.size() == 2 ? std::string("T or S") : std::string("A to Z")) +
           ") in the sixth place";
    return false;
  }
  return true;
}
