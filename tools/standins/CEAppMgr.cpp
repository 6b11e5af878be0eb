// Stand-in for the Windows CE application manager (CEAppMgr.exe), which the installer starts with
// the handheld product's setup description file as its argument. See standin.h.
//
// Without VELTO_STANDIN_LOG it shows the setup file it was given and whether that file exists.
#include "standin.h"

#include <string>

namespace {

// The first argument of the command line, without its quotes.
std::string FirstArgument(const char* cmd) {
    const char* p = cmd;
    // skip the program name (quoted or not)
    if (*p == '"') {
        ++p;
        while (*p && *p != '"') ++p;
        if (*p == '"') ++p;
    } else {
        while (*p && *p != ' ' && *p != '\t') ++p;
    }
    while (*p == ' ' || *p == '\t') ++p;
    std::string arg;
    if (*p == '"') {
        ++p;
        while (*p && *p != '"') arg += *p++;
    } else {
        arg = p;
        while (!arg.empty() && (arg.back() == ' ' || arg.back() == '\t')) arg.pop_back();
    }
    return arg;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    if (standin::LogIfRequested("CEAppMgr")) return 0;
    std::string setup = FirstArgument(GetCommandLineA());
    std::string text;
    if (setup.empty()) {
        text = "Programma dimostrativo: gestione applicazioni per Windows CE.\r\n\r\n"
               "Nessun file di installazione indicato.";
    } else {
        DWORD attr = GetFileAttributesA(setup.c_str());
        bool found = attr != INVALID_FILE_ATTRIBUTES && !(attr & FILE_ATTRIBUTE_DIRECTORY);
        text = "Programma dimostrativo: gestione applicazioni per Windows CE.\r\n\r\n"
               "File di installazione ricevuto:\r\n" + setup + "\r\n\r\n" +
               (found ? "Il file esiste. Sul computer reale l'applicazione verrebbe ora trasferita "
                        "sul palmare alla prossima sincronizzazione."
                      : "Il file non esiste.");
    }
    standin::Show("Gestione applicazioni", text.c_str(), MB_ICONINFORMATION);
    return 0;
}
