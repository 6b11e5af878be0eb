// Text utilities shared by every window: positions, padding, trimming, placeholder replacement,
// separated fields and tolerant number parsing.
//
// Texts are single-byte Windows-1252 strings; one character is one byte. Positions are 1-based and
// 0 means "not found". None of these functions fails towards its caller: a bad number reads as 0 or
// false, an index out of range gives an empty text.
#pragma once
#include <string>

// <commdlg.h> maps ReplaceText to its find-and-replace dialog; a Windows source that includes it
// before this header would otherwise call a function that does not exist.
#ifdef ReplaceText
#undef ReplaceText
#endif

// Position of the first occurrence of `find` in `text`; 0 when absent or when `find` is empty.
int TextPos(const std::string& find, const std::string& text);

// `text` padded with `fill` up to `width` characters, or its first `width` characters when longer.
// A negative width counts as 0.
std::string PadOrCut(const std::string& text, int width, char fill);

// `text` repeated `count` times; empty for a count of 0 or less.
std::string RepeatText(const std::string& text, int count);

// `count` modulo 256 blanks (a negative count wraps like an 8-bit value: -1 gives 255).
std::string Spaces(int count);

// `text` with `length` characters deleted at `position` and `insertion` put in at that position.
// A position before the first character deletes nothing and inserts at the front; a position past
// the end deletes nothing and appends.
std::string ReplaceAt(const std::string& text, int position, int length, const std::string& insertion);

// `text` without leading and trailing characters of code 32 or less (blanks, tabs, line ends).
std::string TrimText(const std::string& text);

// `text` with a-z replaced by A-Z; every other character, accented ones included, unchanged.
std::string UpperText(const std::string& text);

// Replaces occurrences of `find` in `text`, from left to right: the first `firstOccurrence` - 1
// occurrences are skipped, then at most `mostReplacements` of the following ones are replaced
// (255 is the customary "all of them"). With `caseSensitive` false, `find` matches in any mix of
// upper and lower case (a-z only) and the rest of the text keeps its case. Replaced text is never
// searched again, so a replacement that contains `find` is safe. There is no length limit.
std::string ReplaceText(const std::string& text, const std::string& find, const std::string& replacement,
                        int mostReplacements, int firstOccurrence, bool caseSensitive);

// Field number `index` (1-based) of `text` split at `separator`; an empty separator means ",".
// Consecutive separators make empty fields. Empty for index 0 or beyond the last field.
std::string FieldAt(const std::string& text, int index, const std::string& separator);

// Like FieldAt, but empty fields are not counted: "12--2017" has the fields "12" and "2017".
// Empty for an empty text, index 0, or an index beyond the last non-empty field.
std::string NonEmptyFieldAt(const std::string& text, int index, const std::string& separator);

// How many characters of `text` equal `character`; 0 unless `character` is exactly one character.
int CountChar(const std::string& text, const std::string& character);

// Position of the character that follows the n-th `separator` in `text` ("A§B§C", 2 -> 5).
// 1 for n of 0 or less; 0 when the text holds fewer than n separators or the separator is empty.
int PosAfterSeparator(const std::string& text, int n, const std::string& separator);

// TrimText of `path`, then one trailing backslash removed when present.
std::string StripTrailingBackslash(const std::string& path);

// True when the first character is 0-9; false for an empty text.
bool StartsWithDigit(const std::string& text);

// True when the trimmed text is a whole decimal number (optional sign) that fits 32 signed bits.
bool IsInteger(const std::string& text);

// True when the trimmed text is a decimal number with "." as the decimal separator and an optional
// exponent ("4.10", "-.5", "1e3"). Independent of the process locale.
bool IsNumber(const std::string& text);

// The whole number of the trimmed text; 0 when it is empty or not a 32-bit whole number.
int IntegerOrZero(const std::string& text);

// The number of the trimmed text (see IsNumber); 0 when it is not a number or lies beyond the
// range of a double.
double NumberOrZero(const std::string& text);
