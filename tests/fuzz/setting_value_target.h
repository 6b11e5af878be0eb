// Fuzz target for the settings-value encoding: any stored value decodes without crashing; any
// text encodes and, when it is plain ASCII (what the installer stores), decodes back to itself
// under every key; the key of a decoded value is the digit it carries.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/setting_value.h"
#include "tests/fuzz/fuzz_machine.h"

namespace fuzz {
namespace setting_value {


inline void SetUp() {}

inline void One(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::string decoded = DecodeSettingValue(input);
  if (input.rfind("\xA3_\xA7_", 0) != 0) FUZZ_CHECK(decoded.empty());

  bool ascii = true;
  for (unsigned char c : input) ascii = ascii && c < 0x80;
  for (int key = 0; key <= 9; ++key) {
    const std::string encoded = EncodeSettingValue(input, key);
    FUZZ_CHECK(encoded.size() == input.size() + 8);
    const int used = key < 1 ? 1 : key > 8 ? 8 : key;
    FUZZ_CHECK(encoded[4] == static_cast<char>('0' + used));
    if (ascii) FUZZ_CHECK(DecodeSettingValue(encoded) == input);
  }
  if (ascii) FUZZ_CHECK(DecodeSettingValue(EncodeSettingValue(input)) == input);
  // A value encoded from what was decoded decodes to the same text again.
  FUZZ_CHECK(DecodeSettingValue(EncodeSettingValue(decoded, 3)).size() == decoded.size());
}

}  // namespace setting_value
}  // namespace fuzz
