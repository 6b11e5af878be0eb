// The registry of the simulated machine: a tree of keys with string and number values.
#include "platform/registry.h"
#include "platform/sim/machine.h"

using namespace sim::detail;

namespace sim {
namespace detail {

// Returns the machine's own pointer by reference, and any root other than LocalMachine maps to
// currentUser. If the root is empty, RegFind returns null, so seeding does nothing and opens fail
// with file not found.
std::shared_ptr<RegNode>& RegRootNode(plat::RegRoot root) {
  return root == plat::RegRoot::LocalMachine ? M().localMachine : M().currentUser;
}

// Walks a "A\B\C" path below a key. A leading backslash is refused, like the system does; an empty
// path names the key itself.
std::shared_ptr<RegNode> RegFind(const std::shared_ptr<RegNode>& from, const std::string& path, bool create) {
  // A null starting key also gives null.
  if (!from || (!path.empty() && path[0] == '\\')) return nullptr;
  std::shared_ptr<RegNode> node = from;
  std::size_t start = 0;
  // Splits the path at each backslash. For "Soft\App", the first pass takes "Soft" (end 4, start
  // 5) and the second finds no backslash and takes "App". Doubled or trailing backslashes give
  // empty names, which are skipped, so "A\\B\" walks A then B.
  while (start < path.size()) {
    std::size_t end = path.find('\\', start);
    if (end == std::string::npos) end = path.size();
    const std::string name = path.substr(start, end - start);
    start = end + 1;
    if (name.empty()) continue;
    // Children are keyed by the folded name, so "software" finds a key created as "Software".
    auto it = node->children.find(Fold(name));
    if (it == node->children.end()) {
      if (!create) return nullptr;
      // When creating, each missing level is made and keeps the spelling given first.
      it = node->children.emplace(Fold(name), std::make_pair(name, std::make_shared<RegNode>())).first;
    }
    node = it->second.second;
  }
  return node;
}

}  // namespace detail

namespace {

// Gives null for a closed or never-issued handle. The pointer stays valid until RegCloseKey erases
// that entry.
OpenKey* Lookup(plat::RegKey key) {
  const auto it = M().openKeys.find(key.handle);
  return it == M().openKeys.end() ? nullptr : &it->second;
}

const RegValue* FindValue(plat::RegKey key, const std::string& name) {
  const OpenKey* open = Lookup(key);
  if (!open) return nullptr;
  const auto it = open->node->values.find(Fold(name));
  return it == open->node->values.end() ? nullptr : &it->second.second;
}

// The injected fault is checked before the handle, so a faulted write is counted and fails even on
// a bad key. After that come a closed handle, then a key opened only for reading.
bool Store(plat::RegKey key, const std::string& name, const RegValue& value) {
  if (InjectedFault(plat::faults::Op::RegistryWrite)) return false;
  OpenKey* open = Lookup(key);
  if (!open) return Fail(plat::detail::kErrInvalidHandle);
  if (!open->writable) return Fail(plat::detail::kErrAccessDenied);
  auto& slot = open->node->values[Fold(name)];
  // The spelling is set only for a new value, so writing "VALUE" over "Value" keeps "Value" while
  // the data and type are replaced.
  if (slot.first.empty()) slot.first = name;
  slot.second = value;
  return Succeed();
}

// The handle is zeroed first, so every failure leaves the caller with none. A leading backslash is
// checked here to report bad pathname, because RegFind alone would turn it into file not found.
bool OpenBelow(const std::shared_ptr<RegNode>& from, const std::string& path, bool forWriting, plat::RegKey& key) {
  key.handle = 0;
  if (!path.empty() && path[0] == '\\') return Fail(plat::detail::kErrBadPathname);
  std::shared_ptr<RegNode> node = RegFind(from, path, false);
  if (!node) return Fail(plat::detail::kErrFileNotFound);
  // Handles count up from 0x100 and are never reused. Each open stays in openKeys, which
  // OpenRegKeyCount counts, until RegCloseKey.
  key.handle = M().nextKeyHandle++;
  M().openKeys[key.handle] = OpenKey{node, forWriting};
  return Succeed();
}

// A value of the kind asked for, or the reason there is none.
const RegValue* ValueToRead(plat::RegKey key, const std::string& name, bool wantString) {
  // Checks run in this order: closed handle, missing value, then a value of the other type. Each
  // leaves its own last failure.
  if (!Lookup(key)) {
    Fail(plat::detail::kErrInvalidHandle);
    return nullptr;
  }
  const RegValue* v = FindValue(key, name);
  if (!v) {
    Fail(plat::detail::kErrFileNotFound);
    return nullptr;
  }
  if (v->isString != wantString) {
    Fail(plat::detail::kErrUnsupportedType);
    return nullptr;
  }
  Succeed();
  return v;
}

}  // namespace

// ---- Seeding and inspection ----

void RegCreateKey(plat::RegRoot root, const std::string& path) { RegFind(RegRootNode(root), path, true); }

// Seeding needs no handle and involves no fault or last failure. Keys on the way are created, and
// both the stored spelling and the type are replaced.
void RegSetString(plat::RegRoot root, const std::string& path, const std::string& name, const std::string& value) {
  auto node = RegFind(RegRootNode(root), path, true);
  if (!node) return;
  auto& slot = node->values[Fold(name)];
  slot.first = name;
  slot.second = RegValue{true, value, 0};
}

void RegSetInt(plat::RegRoot root, const std::string& path, const std::string& name, std::uint32_t value) {
  auto node = RegFind(RegRootNode(root), path, true);
  if (!node) return;
  auto& slot = node->values[Fold(name)];
  slot.first = name;
  slot.second = RegValue{false, std::string(), value};
}

bool RegKeyExists(plat::RegRoot root, const std::string& path) { return RegFind(RegRootNode(root), path, false) != nullptr; }

bool RegGetString(plat::RegRoot root, const std::string& path, const std::string& name, std::string& value) {
  auto node = RegFind(RegRootNode(root), path, false);
  if (!node) return false;
  const auto it = node->values.find(Fold(name));
  if (it == node->values.end() || !it->second.second.isString) return false;
  value = it->second.second.text;
  return true;
}

bool RegGetInt(plat::RegRoot root, const std::string& path, const std::string& name, std::uint32_t& value) {
  auto node = RegFind(RegRootNode(root), path, false);
  if (!node) return false;
  const auto it = node->values.find(Fold(name));
  if (it == node->values.end() || it->second.second.isString) return false;
  value = it->second.second.number;
  return true;
}

// Splits at the last backslash: "A\B\C" removes C under A\B, and a name with no backslash is
// removed from the root. Keys still open below keep their nodes through shared_ptr, so reads and
// writes on them still succeed but no longer reach the tree.
void RegDeleteKey(plat::RegRoot root, const std::string& path) {
  const std::size_t split = path.find_last_of('\\');
  const std::string parentPath = split == std::string::npos ? std::string() : path.substr(0, split);
  const std::string name = split == std::string::npos ? path : path.substr(split + 1);
  auto parent = RegFind(RegRootNode(root), parentPath, false);
  if (parent) parent->children.erase(Fold(name));
}

int OpenRegKeyCount() { return static_cast<int>(M().openKeys.size()); }

}  // namespace sim

namespace plat {

bool RegOpenKey(RegRoot root, const std::string& path, bool forWriting, RegKey& key) {
  return sim::OpenBelow(sim::detail::RegRootNode(root), path, forWriting, key);
}

bool RegOpenSubKey(RegKey parent, const std::string& path, bool forWriting, RegKey& key) {
  const sim::detail::OpenKey* open = sim::Lookup(parent);
  if (!open) {
    key.handle = 0;
    return sim::detail::Fail(plat::detail::kErrInvalidHandle);
  }
  return sim::OpenBelow(open->node, path, forWriting, key);
}

bool RegReadString(RegKey key, const std::string& name, std::string& value) {
  const sim::detail::RegValue* v = sim::ValueToRead(key, name, true);
  if (!v) return false;
  value = v->text;
  return true;
}

bool RegReadInt(RegKey key, const std::string& name, std::uint32_t& value) {
  const sim::detail::RegValue* v = sim::ValueToRead(key, name, false);
  if (!v) return false;
  value = v->number;
  return true;
}

bool RegWriteString(RegKey key, const std::string& name, const std::string& value) {
  return sim::Store(key, name, sim::detail::RegValue{true, value, 0});
}

bool RegWriteInt(RegKey key, const std::string& name, std::uint32_t value) {
  return sim::Store(key, name, sim::detail::RegValue{false, std::string(), value});
}

// Issued handles start at 0x100, so the zeroed handle is never found and closing twice does
// nothing.
void RegCloseKey(RegKey& key) {
  sim::detail::M().openKeys.erase(key.handle);
  key.handle = 0;
}

}  // namespace plat
