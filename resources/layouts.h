// The window layouts compiled into the program, one per window class (the format is described in
// platform/ui_layout.cpp). Each lives in its own resources/layout_<form name>.cpp.
#pragma once

extern const char kLayoutFinApertura[];
extern const char kLayoutFinVUVAMain[];
extern const char kLayoutFinInfo[];
extern const char kLayoutFinPercorsiACAD[];
extern const char kLayoutFinInstallazioneACAD[];
extern const char kLayoutMACAD[];
extern const char kLayoutFinAccettaLicenza[];
extern const char kLayoutFinDestinationFolder[];
extern const char kLayoutFinInstallazione[];
extern const char kLayoutFinSovrascrivi[];

// The licence agreement: its lines separated by "\n", without a line end after the last one.
extern const char kLicenceAgreement[];
