// Picture files: read through the file seam, decoded once here for both backends.
#include "platform/app_services.h"
#include "platform/files.h"

namespace ui {

bool LoadBitmapFile(const std::string& path, Bitmap& out, LoadError* why) {
  out = Bitmap();
  LoadError reason = LoadError::None;
  std::string bytes;
  if (!plat::ReadFileBytes(path, bytes))
    reason = plat::FileExists(path) ? LoadError::Damaged : LoadError::Missing;  // there, but unreadable
  else if (!DecodeBmpFile(bytes.data(), bytes.size(), out))
    reason = LoadError::Damaged;
  if (why) *why = reason;
  return reason == LoadError::None;
}

}  // namespace ui
