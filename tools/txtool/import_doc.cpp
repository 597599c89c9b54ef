/*
 * Turns JSON text into linked nodes and answers questions about them. Parse runs nlohmann's event
 * parser, which calls ImportDocBuilder for each value, member name and bracket; the builder
 * appends nodes and links siblings while a stack tracks the open containers. JsonRef then reads
 * those nodes by index and holds no data itself. References and the string views they return point
 * into the document, so they are good only while it lives and is not parsed again.
 */
#include "tools/txtool/import_doc.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <unordered_map>

using Type = ImportDoc::Type;

// `missing` is tested first here and in the methods below, since kNoValue is no index into the
// nodes.
bool JsonRef::is_object() const {
  return !missing() && doc_->node(at_).type == Type::kObject;
}
bool JsonRef::is_array() const {
  return !missing() && doc_->node(at_).type == Type::kArray;
}
bool JsonRef::is_string() const {
  return !missing() && doc_->node(at_).type == Type::kString;
}
// The parser reports integers without a minus sign as unsigned and negative ones as signed, so
// both types count. 1.0 is a float and does not.
bool JsonRef::is_number_integer() const {
  if (missing()) return false;
  Type t = doc_->node(at_).type;
  return t == Type::kInteger || t == Type::kUnsigned;
}
bool JsonRef::is_number_unsigned() const {
  return !missing() && doc_->node(at_).type == Type::kUnsigned;
}

std::string_view JsonRef::str() const {
  if (!is_string()) return {};
  const ImportDoc::Node& n = doc_->node(at_);
  return doc_->chars(n.strAt, n.strLen);
}

// An unsigned value above INT64_MAX comes out negative, so callers that test a range look at
// unsigned_value() first.
int64_t JsonRef::integer() const {
  if (missing()) return 0;
  const ImportDoc::Node& n = doc_->node(at_);
  return n.type == Type::kUnsigned ? static_cast<int64_t>(n.u) : n.i;
}

// A negative integer wraps around: -1 gives 18446744073709551615.
uint64_t JsonRef::unsigned_value() const {
  if (missing()) return 0;
  const ImportDoc::Node& n = doc_->node(at_);
  return n.type == Type::kUnsigned ? n.u : static_cast<uint64_t>(n.i);
}

std::string JsonRef::number_text() const {
  return is_number_unsigned() ? std::to_string(unsigned_value()) : std::to_string(integer());
}

// Uses `count`, so a member given twice counts once.
size_t JsonRef::size() const {
  return is_object() || is_array() ? doc_->node(at_).count : 0;
}

// Walks all the members at each call. `each` skips shadowed ones, so at most one member matches.
JsonRef JsonRef::operator[](std::string_view name) const {
  JsonRef found(doc_, kNoValue);
  if (!is_object()) return found;
  each([&](std::string_view member, JsonRef value) {
    if (member == name) found = value;
  });
  return found;
}

JsonRef JsonRef::at(size_t i) const {
  JsonRef found(doc_, kNoValue);
  size_t k = 0;
  each([&](std::string_view, JsonRef value) {
    if (k++ == i) found = value;
  });
  return found;
}

// Names compare as text, so "10" comes before "2". They are unique once shadowed members are
// skipped, so the unstable sort still gives one fixed order.
std::vector<std::pair<std::string_view, JsonRef>> JsonRef::sorted_members() const {
  std::vector<std::pair<std::string_view, JsonRef>> out;
  each([&](std::string_view name, JsonRef value) { out.emplace_back(name, value); });
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return out;
}

// Builds the nodes from the parser's events.
class ImportDocBuilder {
 public:
  using json = nlohmann::json;
  explicit ImportDocBuilder(ImportDoc& doc) : doc_(doc) {}

  std::string error;

  // In this and the other event methods, returning true tells the parser to go on.
  bool null() { return Put(Type::kNull); }
  bool boolean(bool v) {
    Put(Type::kBool);
    doc_.nodes_.back().i = v;
    return true;
  }
  bool number_integer(json::number_integer_t v) {
    Put(Type::kInteger);
    doc_.nodes_.back().i = v;
    return true;
  }
  bool number_unsigned(json::number_unsigned_t v) {
    Put(Type::kUnsigned);
    doc_.nodes_.back().u = v;
    return true;
  }
  // Only the type of a float is kept, which is enough to report it as not an integer.
  bool number_float(json::number_float_t, const std::string&) { return Put(Type::kFloat); }
  bool string(json::string_t& v) {
    Put(Type::kString);
    ImportDoc::Node& n = doc_.nodes_.back();
    // The position is taken before the text is appended. It fits 32 bits because Parse limits the
    // size of the input and a decoded string is no longer than its source.
    n.strAt = static_cast<uint32_t>(doc_.chars_.size());
    n.strLen = static_cast<uint32_t>(v.size());
    doc_.chars_ += v;
    return true;
  }
  bool binary(json::binary_t&) { return Put(Type::kNull); }
  bool start_object(std::size_t) { return Open(Type::kObject); }
  bool start_array(std::size_t) { return Open(Type::kArray); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  // Stores the name for the Put that follows with the member's value, and deals with an earlier
  // member of the same name before that value has a node.
  bool key(json::string_t& name) {
    nameAt_ = static_cast<uint32_t>(doc_.chars_.size());
    nameLen_ = static_cast<uint32_t>(name.size());
    doc_.chars_ += name;
    // A name given before in this object: the earlier member gives way.
    Container& top = open_.back();
    uint32_t earlier = kNoValue;
    if (top.names) {
      auto it = top.names->find(name);
      if (it != top.names->end()) earlier = it->second;
    } else {
      // The first child lies right after its container and the others follow through `next`. The
      // loop counts children, as the last one has no successor.
      for (uint32_t c = top.at + 1, k = 0; k < doc_.nodes_[top.at].children;
           ++k, c = doc_.nodes_[c].next) {
        const ImportDoc::Node& member = doc_.nodes_[c];
        if (!member.shadowed && doc_.chars(member.nameAt, member.nameLen) == name) earlier = c;
      }
    }
    if (earlier != kNoValue) {
      // The shadowed node stays in the chain, so `children` is unchanged and only `count` drops.
      // For {"a":1,"a":2} the count goes from 1 to 0 and back to 1 with the second value, while
      // `children` reaches 2.
      doc_.nodes_[earlier].shadowed = true;
      --doc_.nodes_[top.at].count;
      doc_.duplicates_.push_back({Path(), name});
    }
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    error = PlainParseError(e.what());
    return false;
  }

 private:
  // Objects of more members than this look their names up in a table.
  static constexpr uint32_t kScanMembers = 16;
  // One open object or array. Node 0 is the root and nobody's child, which leaves 0 free to mean
  // that there is no last child.
  struct Container {
    uint32_t at;        // the container's node
    uint32_t last = 0;  // its last child so far, 0 for none
    std::unique_ptr<std::unordered_map<std::string, uint32_t>> names;  // member -> node
  };
  ImportDoc& doc_;
  std::vector<Container> open_;
  uint32_t nameAt_ = 0, nameLen_ = 0;  // the member name just read

  // The members and array positions from the root down to the open object.
  std::vector<std::string> Path() const {
    // Starts at 1 because the root has neither name nor position.
    std::vector<std::string> path;
    for (size_t k = 1; k < open_.size(); ++k) {
      const ImportDoc::Node& parent = doc_.nodes_[open_[k - 1].at];
      const ImportDoc::Node& n = doc_.nodes_[open_[k].at];
      if (parent.type == Type::kArray) {
        // An open element is the latest child of its array and already counted, so its position is
        // children - 1: the second element gives "1".
        path.push_back(std::to_string(parent.children - 1));
      } else {
        path.emplace_back(doc_.chars(n.nameAt, n.nameLen));
      }
    }
    return path;
  }

  // nlohmann's text "[json.exception.parse_error.101] parse error at line 2,
  // column 10: syntax error while parsing object key - unexpected '}';
  // expected string literal" as "cannot parse the JSON at line 2, column
  // 10: unexpected '}'; expected string literal (in an object key)".
  static std::string PlainParseError(std::string what) {
    size_t at = what.find("] ");
    if (at != std::string::npos) what.erase(0, at + 2);
    const char kPrefix[] = "parse error at ";
    if (what.compare(0, sizeof kPrefix - 1, kPrefix) == 0) what.erase(0, sizeof kPrefix - 1);
    const char kSyntax[] = "syntax error while parsing ";
    size_t s = what.find(kSyntax);
    // A message without this wording leaves `dash` at npos and is passed on as it is.
    size_t dash = s == std::string::npos ? s : what.find(" - ", s);
    if (dash != std::string::npos) {
      std::string part = what.substr(s + sizeof kSyntax - 1, dash - (s + sizeof kSyntax - 1));
      const char* article =
          part.size() && std::string("aeiou").find(part[0]) != std::string::npos ? "an " : "a ";
      what = what.substr(0, s) + what.substr(dash + 3) + " (in " + article + part + ")";
    }
    return "cannot parse the JSON at " + what;
  }

  // Appends a value node as the next child of the open container.
  bool Put(Type type) {
    const uint32_t at = static_cast<uint32_t>(doc_.nodes_.size());
    doc_.nodes_.emplace_back();
    ImportDoc::Node& n = doc_.nodes_.back();
    n.type = type;
    if (open_.empty()) return true;
    Container& top = open_.back();
    ImportDoc::Node& parent = doc_.nodes_[top.at];
    // Descendants lie between siblings, hence the link: in {"a":[1,2],"b":3} the array is node 1,
    // its elements are 2 and 3, and "b" is 4, so node 1 gets `next` 4. A first child needs no
    // link.
    if (top.last != 0) doc_.nodes_[top.last].next = at;
    top.last = at;
    ++parent.children;
    ++parent.count;
    if (parent.type == Type::kObject) {
      n.nameAt = nameAt_;
      n.nameLen = nameLen_;
      // Assigning replaces the node of a shadowed member of the same name.
      if (top.names) {
        (*top.names)[std::string(doc_.chars(nameAt_, nameLen_))] = at;
      } else if (parent.children > kScanMembers) {
        // Built once, when the 17th member arrives. The new member is already linked and counted,
        // so the loop enters it too.
        top.names = std::make_unique<std::unordered_map<std::string, uint32_t>>();
        for (uint32_t c = top.at + 1, k = 0; k < parent.children; ++k, c = doc_.nodes_[c].next) {
          const ImportDoc::Node& member = doc_.nodes_[c];
          if (!member.shadowed)
            (*top.names)[std::string(doc_.chars(member.nameAt, member.nameLen))] = c;
        }
      }
    }
    return true;
  }
  // Put comes first, so that the new node is linked to its parent before it becomes the innermost
  // open container.
  bool Open(Type type) {
    Put(type);
    open_.push_back(Container{static_cast<uint32_t>(doc_.nodes_.size() - 1), 0, nullptr});
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }
};

// Clears the previous contents first, so a document can be parsed again.
bool ImportDoc::Parse(const std::string& text, std::string* error) {
  nodes_.clear();
  chars_.clear();
  duplicates_.clear();
  // Values and texts are numbered in 32 bits.
  if (text.size() >= UINT32_MAX / 2) {
    *error = "the file is too large to import (2 GiB or more)";
    return false;
  }
  // The reserved sizes are estimates that save reallocations; both buffers still grow when needed.
  nodes_.reserve(text.size() / 12);
  chars_.reserve(text.size() / 2);
  ImportDocBuilder b(*this);
  if (!nlohmann::json::sax_parse(text, &b)) {
    *error = b.error.empty() ? std::string("not a JSON document") : b.error;
    // Drops the nodes built before the error, so no half-read tree remains.
    nodes_.clear();
    return false;
  }
  return true;
}
