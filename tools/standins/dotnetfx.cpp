// Stand-in for the .NET Framework 1.1 redistributable of the sample medium
// (Utility\Microsoft .NET Framework 1.1\dotnetfx.exe). See standin.h.
#include "standin.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    if (standin::LogIfRequested("dotnetfx")) return 0;
    standin::Show("Microsoft .NET Framework 1.1 Setup",
                  "Programma dimostrativo: sul CD reale qui si trova l'installazione di "
                  "Microsoft .NET Framework 1.1.\r\n\r\n"
                  "Nessun componente viene installato.");
    return 0;
}
