// The reversible encoding of values written into an installed program's settings file (the
// product code under General/Dir7, for one). The installed programs decode it themselves, so the
// format is fixed:
//
//   A3 5F A7 5F ("£_§_"), the key digit K (1-8), "_", one byte per character, 5F A3 ("_£")
//
// A digit c becomes c - 22 - K, any other character c + 79 - K (bytes, modulo 256); decoding takes
// a byte below 37 as an encoded digit. Every ASCII text survives with every key.
#pragma once
#include <string>

// Encodes with a key drawn at random, so two encodings of one text usually differ. Keys under
// which the text would not decode back (some characters from code 178 up) are not drawn while
// another key serves.
std::string EncodeSettingValue(const std::string& text);

// Encodes with the given key; a key outside 1-8 is brought to the nearer end of that range.
std::string EncodeSettingValue(const std::string& text, int key);

// The plain text; empty when the value does not start with the four prefix bytes or its key is
// not a digit (a hand-edited or empty settings value).
std::string DecodeSettingValue(const std::string& encoded);
