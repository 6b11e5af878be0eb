// Writes what Windows itself reads from an executable's resources to a file, one "name=value" line
// each, as the end-to-end tests' way to check the shipped program:
//   read_resources.exe FILE OUTFILE
//   version.<Name>=...    the strings of the version block the file's first translation names
//   translation=LLLL CCCC the first translation: language and code page, hexadecimal and decimal
//   fixed=a.b.c.d         the file version of the fixed part
//   icon=WxHxBITS ...     the images of the file's first icon group, in the group's order
//   identity.version=...  the version of the manifest's own assembly identity
//   runlevel=...          asInvoker, highestAvailable, requireAdministrator or unspecified
//   supportedOS={...}     one line for each operating system the manifest declares
//   dpiAware=...          the manifest's setting
//   comctl32=...          the common controls module loaded in the manifest's activation context
// Exit code 0 when the file has a version block and a manifest, 1 otherwise. The text is written in
// the ANSI code page.
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0601
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Narrow(const wchar_t* text) {
  char buffer[512] = "";
  WideCharToMultiByte(CP_ACP, 0, text, -1, buffer, sizeof buffer, nullptr, nullptr);
  return buffer;
}

std::string Guid(const GUID& g) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "{%08lx-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x}", g.Data1, g.Data2, g.Data3,
                g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
  return buffer;
}

bool ReadVersion(const char* file, std::string& out) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(file, &ignored);
  if (size == 0) return false;
  std::vector<char> block(size);
  if (!GetFileVersionInfoA(file, 0, size, block.data())) return false;
  WORD* translation = nullptr;
  UINT length = 0;
  if (!VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length) ||
      length < 4) {
    return false;
  }
  char line[128];
  std::snprintf(line, sizeof line, "translation=%04x %u\n", translation[0], translation[1]);
  out += line;
  char prefix[64];
  std::snprintf(prefix, sizeof prefix, "\\StringFileInfo\\%04x%04x\\", translation[0], translation[1]);
  for (const char* name : {"CompanyName", "FileDescription", "FileVersion", "InternalName", "LegalCopyright",
                           "OriginalFilename", "ProductName", "ProductVersion"}) {
    char* value = nullptr;
    if (VerQueryValueA(block.data(), (std::string(prefix) + name).c_str(), reinterpret_cast<void**>(&value), &length))
      out += std::string("version.") + name + "=" + value + "\n";
  }
  VS_FIXEDFILEINFO* fixed = nullptr;
  if (VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length) && fixed) {
    std::snprintf(line, sizeof line, "fixed=%u.%u.%u.%u\n", unsigned{HIWORD(fixed->dwFileVersionMS)},
                  unsigned{LOWORD(fixed->dwFileVersionMS)}, unsigned{HIWORD(fixed->dwFileVersionLS)},
                  unsigned{LOWORD(fixed->dwFileVersionLS)});
    out += line;
  }
  return true;
}

BOOL CALLBACK FirstName(HMODULE, LPCSTR, LPSTR name, LONG_PTR found) {
  *reinterpret_cast<LPCSTR*>(found) = IS_INTRESOURCE(name) ? name : nullptr;
  return FALSE;
}

#pragma pack(push, 2)
struct GroupIconEntry {
  BYTE width, height, colours, reserved;
  WORD planes, bits;
  DWORD bytes;
  WORD id;
};
#pragma pack(pop)

void ReadIconsAndManifestText(const char* file, std::string& out, bool& hasManifest) {
  HMODULE image = LoadLibraryExA(file, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!image) return;
  LPCSTR group = nullptr;
  EnumResourceNamesA(image, RT_GROUP_ICON, FirstName, reinterpret_cast<LONG_PTR>(&group));
  if (HRSRC found = group ? FindResourceA(image, group, RT_GROUP_ICON) : nullptr) {
    const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(image, found)));
    const WORD count = bytes ? reinterpret_cast<const WORD*>(bytes)[2] : 0;
    const auto* entries = reinterpret_cast<const GroupIconEntry*>(bytes + 6);
    out += "icon=";
    for (WORD i = 0; i < count; ++i) {
      char item[32];
      std::snprintf(item, sizeof item, "%s%ux%ux%u", i ? " " : "", entries[i].width ? entries[i].width : 256,
                    entries[i].height ? entries[i].height : 256, entries[i].bits);
      out += item;
    }
    out += "\n";
  }
  if (HRSRC found = FindResourceA(image, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24))) {
    const char* text = static_cast<const char*>(LockResource(LoadResource(image, found)));
    const std::string manifest(text, SizeofResource(image, found));
    hasManifest = true;
    // The program's own identity comes first; the common controls' one is inside <dependency>.
    const std::size_t identity = manifest.find("<assemblyIdentity");
    const std::size_t dependency = manifest.find("<dependency");
    if (identity != std::string::npos && identity < dependency) {
      const std::size_t v = manifest.find("version=\"", identity);
      if (v != std::string::npos)
        out += "identity.version=" + manifest.substr(v + 9, manifest.find('"', v + 9) - v - 9) + "\n";
    }
  }
  FreeLibrary(image);
}

// Lets the system parse the manifest, as it does at the program's start.
void ReadActivationContext(const char* file, std::string& out) {
  ACTCTXA request = {};
  request.cbSize = sizeof request;
  request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
  request.lpSource = file;
  request.lpResourceName = MAKEINTRESOURCEA(1);
  HANDLE context = CreateActCtxA(&request);
  if (context == INVALID_HANDLE_VALUE) {
    out += "activation=failed " + std::to_string(GetLastError()) + "\n";
    return;
  }
  ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION level = {};
  SIZE_T written = 0;
  if (QueryActCtxW(0, context, nullptr, RunlevelInformationInActivationContext, &level, sizeof level, &written)) {
    const char* names[] = {"unspecified", "asInvoker", "highestAvailable", "requireAdministrator"};
    out += std::string("runlevel=") + (level.RunLevel < 4 ? names[level.RunLevel] : "?") + "\n";
  }
  // Windows 10 (and Wine) add MaxVersionTested to each element, which also moves the array to an
  // 8-byte boundary; earlier systems have the short form. The size written tells which.
  std::vector<char> buffer(4096);
  if (QueryActCtxW(0, context, nullptr, CompatibilityInformationInActivationContext, buffer.data(), buffer.size(),
                   &written)) {
    const DWORD count = *reinterpret_cast<const DWORD*>(buffer.data());
    const bool shortForm = written == sizeof(DWORD) + count * sizeof(COMPATIBILITY_CONTEXT_ELEMENT);
    const std::size_t first = shortForm ? sizeof(DWORD) : 8, stride = shortForm ? sizeof(COMPATIBILITY_CONTEXT_ELEMENT) : 32;
    for (DWORD i = 0; i < count; ++i) {
      const auto* element = reinterpret_cast<const COMPATIBILITY_CONTEXT_ELEMENT*>(buffer.data() + first + i * stride);
      if (element->Type == ACTCTX_COMPATIBILITY_ELEMENT_TYPE_OS) out += "supportedOS=" + Guid(element->Id) + "\n";
    }
  }
  wchar_t setting[64] = L"";
  if (QueryActCtxSettingsW(0, context, nullptr, L"dpiAware", setting, 64, &written))
    out += "dpiAware=" + Narrow(setting) + "\n";
  ULONG_PTR cookie = 0;
  if (ActivateActCtx(context, &cookie)) {
    if (HMODULE controls = LoadLibraryA("comctl32.dll")) {
      char path[MAX_PATH] = "";
      GetModuleFileNameA(controls, path, MAX_PATH);
      out += std::string("comctl32=") + path + "\n";
      FreeLibrary(controls);
    }
    DeactivateActCtx(0, cookie);
  }
  ReleaseActCtx(context);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: read_resources.exe FILE OUTFILE\n");
    return 2;
  }
  std::string out;
  bool hasManifest = false;
  const bool hasVersion = ReadVersion(argv[1], out);
  ReadIconsAndManifestText(argv[1], out, hasManifest);
  if (hasManifest) ReadActivationContext(argv[1], out);
  FILE* f = std::fopen(argv[2], "wb");
  if (!f) return 2;
  std::fwrite(out.data(), 1, out.size(), f);
  std::fclose(f);
  return hasVersion && hasManifest ? 0 : 1;
}
