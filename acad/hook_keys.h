// The per-release hook keys of a product's CAD.INI (section AGGANCIO): one key per AutoCAD and
// AutoCAD LT release from 2000 on, whose value tells that release how to load the product.
#pragma once
#include <string>

#include "wizard/safe_copy.h"

// Copies every release key of section AGGANCIO that has a value in `sourceIni` and none in
// `targetIni` into `targetIni`. A value the target already has is never changed; keys that are not
// release keys (there is no 2001 or 2003 release key) are never copied. A missing source copies
// nothing; a missing target file is created by the first key written. With `failures`, a key that
// could not be written is added there.
void MergeHookKeys(const std::string& sourceIni, const std::string& targetIni, FailureList* failures = nullptr);

