// Stand-in for the .NET Compact Framework 1.0 SP3 setup of the sample medium
// (WM_SUPPORT\CF 1.0 SP3\NCFSetup.exe). See standin.h.
#include "standin.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    if (standin::LogIfRequested("NCFSetup")) return 0;
    standin::Show("Microsoft .NET Compact Framework 1.0 SP3",
                  "Programma dimostrativo: sul CD reale qui si trova l'installazione di "
                  "Microsoft .NET Compact Framework 1.0 SP3 per i computer palmari.\r\n\r\n"
                  "Nessun componente viene installato.");
    return 0;
}
