// Stand-in for the programs of the sample medium's products: the build copies it into each product's
// folder under the product's program name (VTopo.exe, VStrade.exe, ...), so an installation of a
// sample product puts a program on the disk that its shortcuts can start. See standin.h.
//
// Without VELTO_STANDIN_LOG it opens a small window that names the program after its own file name
// and says that it is a demonstration; "OK" or the close box end it.
#include "standin.h"

#include <string>

namespace {

const char kClass[] = "VeltoDemoProgram";
const int kOk = 1;

// The file name of the running program without folder and extension ("VTopo").
std::string OwnName() {
    char path[MAX_PATH * 2] = "";
    GetModuleFileNameA(NULL, path, sizeof path);
    std::string name = path;
    const std::string::size_type slash = name.find_last_of("\\/");
    if (slash != std::string::npos) name.erase(0, slash + 1);
    const std::string::size_type dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (LOWORD(wParam) == kOk || LOWORD(wParam) == IDCANCEL) DestroyWindow(window);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    const std::string name = OwnName();
    if (standin::LogIfRequested(name.c_str())) return 0;

    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(NULL, IDC_ARROW);
    windowClass.hIcon = LoadIcon(NULL, IDI_APPLICATION);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClass;
    if (!RegisterClassA(&windowClass)) return 1;

    const int width = 440, height = 170;
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame = {0, 0, width, height};
    AdjustWindowRect(&frame, style, FALSE);
    const int w = frame.right - frame.left, h = frame.bottom - frame.top;
    const std::string caption = name + " - versione dimostrativa";
    HWND window = CreateWindowA(kClass, caption.c_str(), style, (GetSystemMetrics(SM_CXSCREEN) - w) / 2,
                                (GetSystemMetrics(SM_CYSCREEN) - h) / 2, w, h, NULL, NULL, instance, NULL);
    if (!window) return 1;

    const std::string text = "Questa è una versione dimostrativa di " + name +
                             ", il programma del CD di esempio di Velto.\r\n\r\n"
                             "Sul CD di esempio prende il posto del programma vero e proprio: i collegamenti "
                             "sul desktop e nel menu Programmi lo avviano dalla cartella di installazione.";
    HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    HWND label = CreateWindowA("STATIC", text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT, 20, 18, width - 40, 90,
                               window, NULL, instance, NULL);
    HWND button = CreateWindowA("BUTTON", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                                width - 110, height - 44, 90, 26, window, reinterpret_cast<HMENU>(kOk), instance, NULL);
    SendMessageA(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);

    ShowWindow(window, show == SW_HIDE ? SW_SHOWNORMAL : show);
    UpdateWindow(window);
    SetFocus(button);

    MSG message;
    while (GetMessageA(&message, NULL, 0, 0) > 0) {
        if (IsDialogMessageA(window, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
