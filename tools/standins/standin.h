// Shared part of the stand-in programs of the sample medium.
//
// The sample medium carries small programs in the places where the real distribution medium holds
// third-party installers (.NET Framework, .NET Compact Framework) and where the handheld application
// manager is registered. They let the installer's side actions be tried and tested without those
// installers.
//
// When the environment variable VELTO_STANDIN_LOG names a file, a stand-in appends one line to it and
// exits at once with code 0, without showing anything:
//
//     <program name> TAB <full command line> TAB <current directory> LF
//
// (the program name is the stand-in's own, e.g. "dotnetfx"; the text is in the ANSI code page).
// Otherwise it shows a message box that says what it stands for.
#ifndef VELTO_STANDIN_H
#define VELTO_STANDIN_H

#include <windows.h>
#include <stdio.h>
#include <string.h>

namespace standin {

// Appends the log line when VELTO_STANDIN_LOG is set; returns true when it did (the caller then exits).
inline bool LogIfRequested(const char* name) {
    char path[MAX_PATH * 2];
    DWORD n = GetEnvironmentVariableA("VELTO_STANDIN_LOG", path, sizeof path);
    if (n == 0 || n >= sizeof path) return false;
    char cwd[MAX_PATH * 2];
    DWORD c = GetCurrentDirectoryA(sizeof cwd, cwd);
    if (c == 0 || c >= sizeof cwd) cwd[0] = '\0';
    FILE* f = fopen(path, "ab");
    if (f) {
        fprintf(f, "%s\t%s\t%s\n", name, GetCommandLineA(), cwd);
        fclose(f);
    }
    return true;
}

inline void Show(const char* caption, const char* text, UINT icon = MB_ICONINFORMATION) {
    MessageBoxA(NULL, text, caption, MB_OK | icon | MB_SETFOREGROUND);
}

}  // namespace standin

#endif
