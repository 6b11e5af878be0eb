// Installs a PostScript printer that writes to a file and makes it the default printer, so that
// the end-to-end tests can print and read back what was printed:
//   file_printer.exe OUTFILE      (OUTFILE: a Unix path, where each print job is written)
// It uses the system's PostScript driver with the generic printer description that the spooler
// library carries among its resources. Exit code 0 when the printer is ready.
#include <windows.h>
#include <winspool.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char kDriverName[] = "Velto PostScript";
const char kPrinterName[] = "Velto File Printer";
const char kDescriptionFile[] = "velto_generic.ppd";

struct Found {
  HMODULE module;
  std::string text;
};

// The resource whose data is a printer description ("*PPD-Adobe" at its start).
BOOL CALLBACK VisitResource(HMODULE module, LPCSTR type, LPSTR name, LONG_PTR param) {
  auto* found = reinterpret_cast<Found*>(param);
  HRSRC res = FindResourceA(module, name, type);
  if (!res) return TRUE;
  HGLOBAL data = LoadResource(module, res);
  const DWORD size = SizeofResource(module, res);
  const char* bytes = data ? static_cast<const char*>(LockResource(data)) : nullptr;
  if (bytes && size > 10 && std::strncmp(bytes, "*PPD-Adobe", 10) == 0) {
    found->text.assign(bytes, size);
    return FALSE;
  }
  return TRUE;
}

bool CopyFromSystem(const std::string& name, const std::string& folder) {
  char system[MAX_PATH] = {};
  GetSystemDirectoryA(system, MAX_PATH);
  const std::string target = folder + "\\" + name;
  if (GetFileAttributesA(target.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
  return CopyFileA((std::string(system) + "\\" + name).c_str(), target.c_str(), FALSE) != FALSE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: file_printer OUTFILE\n");
    return 2;
  }
  HMODULE spooler = LoadLibraryExA("winspool.drv", nullptr, LOAD_LIBRARY_AS_DATAFILE);
  Found found{spooler, {}};
  if (spooler) EnumResourceNamesA(spooler, "PPDFILE", VisitResource, reinterpret_cast<LONG_PTR>(&found));
  if (found.text.empty()) {
    std::fprintf(stderr, "no printer description among the spooler's resources\n");
    return 1;
  }

  char folder[MAX_PATH] = {};
  DWORD needed = 0;
  if (!GetPrinterDriverDirectoryA(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(folder), sizeof folder, &needed)) {
    std::fprintf(stderr, "no driver folder (%lu)\n", GetLastError());
    return 1;
  }
  CreateDirectoryA(folder, nullptr);
  const std::string description = std::string(folder) + "\\" + kDescriptionFile;
  FILE* f = std::fopen(description.c_str(), "wb");
  if (!f) return 1;
  std::fwrite(found.text.data(), 1, found.text.size(), f);
  std::fclose(f);
  CopyFromSystem("wineps.drv", folder);

  DRIVER_INFO_3A driver = {};
  driver.cVersion = 3;
  driver.pName = const_cast<char*>(kDriverName);
  driver.pDriverPath = const_cast<char*>("wineps.drv");
  driver.pDataFile = const_cast<char*>(kDescriptionFile);
  driver.pConfigFile = const_cast<char*>("wineps.drv");
  if (!AddPrinterDriverExA(nullptr, 3, reinterpret_cast<BYTE*>(&driver), APD_COPY_NEW_FILES) &&
      GetLastError() != ERROR_PRINTER_DRIVER_ALREADY_INSTALLED) {
    std::fprintf(stderr, "AddPrinterDriverEx failed (%lu)\n", GetLastError());
    return 1;
  }

  PRINTER_INFO_2A printer = {};
  printer.pPrinterName = const_cast<char*>(kPrinterName);
  printer.pPortName = argv[1];
  printer.pDriverName = const_cast<char*>(kDriverName);
  printer.pPrintProcessor = const_cast<char*>("WinPrint");
  printer.pDatatype = const_cast<char*>("RAW");
  printer.Attributes = PRINTER_ATTRIBUTE_LOCAL;
  HANDLE handle = AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&printer));
  if (!handle && GetLastError() != ERROR_PRINTER_ALREADY_EXISTS) {
    std::fprintf(stderr, "AddPrinter failed (%lu)\n", GetLastError());
    return 1;
  }
  if (handle) ClosePrinter(handle);
  if (!SetDefaultPrinterA(kPrinterName)) {
    std::fprintf(stderr, "SetDefaultPrinter failed (%lu)\n", GetLastError());
    return 1;
  }
  return 0;
}
