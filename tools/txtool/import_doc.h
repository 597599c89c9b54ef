// A JSON document as txtool import reads it: every value in document order
// in one flat array, strings in one buffer. Made from the parser's events in
// one pass, it costs a fraction of a tree of maps and strings, and it keeps
// what such a tree loses: a member name given twice in one object is noted
// (the later member counts, as in a tree, and the earlier is passed over).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ImportDoc;

// A value of an ImportDoc; a value that is not there (a member asked for
// that the object lacks) answers false to every question but `missing`.
class JsonRef {
 public:
  JsonRef() = default;
  JsonRef(const ImportDoc* doc, uint32_t at) : doc_(doc), at_(at) {}

  bool missing() const;
  bool is_object() const;
  bool is_array() const;
  bool is_string() const;
  // An integer, negative or not (a number without fraction or exponent).
  bool is_number_integer() const;
  // A non-negative integer.
  bool is_number_unsigned() const;

  std::string_view str() const;  // a string's bytes
  int64_t integer() const;       // an integer (an unsigned one cast)
  uint64_t unsigned_value() const;
  std::string number_text() const;  // an integer written out

  size_t size() const;  // members of an object, elements of an array
  // The member `name` of an object (the last one given); missing when none.
  JsonRef operator[](std::string_view name) const;
  bool contains(std::string_view name) const { return !(*this)[name].missing(); }
  // Element i of an array (found by walking: for messages, not for loops).
  JsonRef at(size_t i) const;

  // Calls f(name, value) for every member of an object in document order
  // ("" as the name of an array's elements).
  template <class F>
  void each(F&& f) const;
  // The members of an object ordered by name, as a tree of maps holds them:
  // messages about several members come out in the same order as before.
  std::vector<std::pair<std::string_view, JsonRef>> sorted_members() const;

 private:
  const ImportDoc* doc_ = nullptr;
  uint32_t at_ = 0;
};

class ImportDoc {
 public:
  enum class Type : uint8_t { kNull, kBool, kInteger, kUnsigned, kFloat, kString, kArray, kObject };
  struct Node {
    Type type = Type::kNull;
    bool shadowed = false;             // a member whose name comes again later in its object
    uint32_t next = 0;                 // the next sibling, 0 for none
    uint32_t children = 0;             // elements or members, the first right after this node
    uint32_t count = 0;                // the same without the shadowed
    uint32_t nameAt = 0, nameLen = 0;  // member name in `chars`
    uint32_t strAt = 0, strLen = 0;    // string value in `chars`
    int64_t i = 0;
    uint64_t u = 0;
  };
  struct Duplicate {
    std::vector<std::string> path;  // members and array positions down to the object
    std::string name;
  };

  // Parses `text`; false with *error set ("cannot parse the JSON at line 2,
  // column 10: ...") when it is not JSON.
  bool Parse(const std::string& text, std::string* error);

  JsonRef root() const { return JsonRef(this, 0); }
  const std::vector<Duplicate>& duplicates() const { return duplicates_; }

  const Node& node(uint32_t at) const { return nodes_[at]; }
  std::string_view chars(uint32_t at, uint32_t len) const {
    return std::string_view(chars_).substr(at, len);
  }

 private:
  friend class ImportDocBuilder;
  std::vector<Node> nodes_;
  std::string chars_;
  std::vector<Duplicate> duplicates_;
};

constexpr uint32_t kNoValue = UINT32_MAX;

inline bool JsonRef::missing() const {
  return doc_ == nullptr || at_ == kNoValue;
}

template <class F>
void JsonRef::each(F&& f) const {
  if (!is_object() && !is_array()) return;
  const ImportDoc::Node& n = doc_->node(at_);
  uint32_t c = at_ + 1;
  for (uint32_t k = 0; k < n.children; ++k, c = doc_->node(c).next) {
    const ImportDoc::Node& child = doc_->node(c);
    if (!child.shadowed) f(doc_->chars(child.nameAt, child.nameLen), JsonRef(doc_, c));
  }
}
