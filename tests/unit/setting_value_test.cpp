// Settings value encoding: the fixed byte layout, round trips, damaged values.
#include "common/setting_value.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

std::string AllAscii() {
  std::string s;
  for (int c = 0; c < 128; ++c) s += static_cast<char>(c);
  return s;
}

TEST(SettingValue, LayoutWithAKnownKey) {
  // "P" (80) with key 3: 80 + 79 - 3 = 156; "7" (55): 55 - 22 - 3 = 30.
  EXPECT_EQ(EncodeSettingValue("P7", 3), std::string("\xA3_\xA7_3_\x9C\x1E_\xA3"));
  EXPECT_EQ(EncodeSettingValue("", 5), std::string("\xA3_\xA7_5__\xA3"));  // key, then 5F 5F A3
  EXPECT_EQ(DecodeSettingValue(std::string("\xA3_\xA7_3_\x9C\x1E_\xA3")), "P7");
  // Keys out of range are brought into 1-8.
  EXPECT_EQ(EncodeSettingValue("A", 0), EncodeSettingValue("A", 1));
  EXPECT_EQ(EncodeSettingValue("A", 12), EncodeSettingValue("A", 8));
}

TEST(SettingValue, EveryAsciiCharacterSurvivesEveryKey) {
  const std::string text = AllAscii();
  for (int key = 1; key <= 8; ++key) {
    const std::string encoded = EncodeSettingValue(text, key);
    for (std::size_t i = 0; i < text.size(); ++i) {
      const unsigned char e = static_cast<unsigned char>(encoded[6 + i]);
      // Digits encode below 37 ("%"), everything else from 37 up.
      EXPECT_EQ(e < 37, text[i] >= '0' && text[i] <= '9') << "char " << i << " key " << key;
    }
    EXPECT_EQ(DecodeSettingValue(encoded), text) << "key " << key;
  }
}

TEST(SettingValue, RandomKeysRoundTripAndVary) {
  std::set<char> keys;
  for (int i = 0; i < 200; ++i) {
    const std::string encoded = EncodeSettingValue("WXP 20.00 Velto");
    ASSERT_EQ(encoded.compare(0, 4, "\xA3_\xA7_"), 0);
    keys.insert(encoded[4]);
    EXPECT_EQ(DecodeSettingValue(encoded), "WXP 20.00 Velto");
  }
  for (char k : keys) EXPECT_TRUE(k >= '1' && k <= '8') << k;
  EXPECT_GT(keys.size(), 1u);
  EXPECT_EQ(DecodeSettingValue(EncodeSettingValue("")), "");
}

TEST(SettingValue, RandomKeyAvoidsKeysThatWouldLoseCharacters) {
  // "×" (215) survives only key 1: a drawn key must still bring it back intact.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(DecodeSettingValue(EncodeSettingValue("a\xD7" "1")), "a\xD7" "1");
  EXPECT_NE(DecodeSettingValue(EncodeSettingValue("\xD7", 2)), "\xD7");
  // Accented lower-case letters survive every key.
  for (int key = 1; key <= 8; ++key)
    EXPECT_EQ(DecodeSettingValue(EncodeSettingValue("perché più", key)), "perché più") << key;
}

TEST(SettingValue, DamagedValuesDecodeToEmpty) {
  const std::string cases[] = {
      "",  "P", "\xA3_\xA7", "\xA3_\xA7_", "\xA3_\xA7_x_abc_\xA3", "_\xA3_\xA7_3_abc_\xA3",
      "\xA3_\xA7_3", "\xA3_\xA7_3_", "\xA3_\xA7_3__\xA3",
  };
  for (const std::string& c : cases) EXPECT_EQ(DecodeSettingValue(c), "") << c;
}

TEST(SettingValue, LongValuesAreNotCut) {
  const std::string text(1500, 'Q');
  EXPECT_EQ(DecodeSettingValue(EncodeSettingValue(text, 4)), text);
}

}  // namespace
