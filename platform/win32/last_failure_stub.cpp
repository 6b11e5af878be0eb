// Stand-in until the Win32 backend reports failure reasons: every failure is "other".
#include "platform/error.h"

namespace plat {

Failure LastFailure() { return Failure{Error::Other, 0}; }

const char* ErrorName(Error error) {
  switch (error) {
    case Error::None: return "none";
    case Error::NotFound: return "not found";
    case Error::AccessDenied: return "access denied";
    case Error::InUse: return "in use";
    case Error::DiskFull: return "disk full";
    case Error::Exists: return "exists";
    case Error::Other: return "other";
  }
  return "other";
}

}  // namespace plat
