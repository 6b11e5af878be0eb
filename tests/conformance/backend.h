// The machine the conformance suite runs on: the simulated one (native build) or the real system
// (Windows build, under Wine here). Each test gets an empty scratch folder on drive C:.
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "platform/shell.h"

namespace conf {

// Prepares the machine for one test and cleans up after it.
void SetUpMachine();
void TearDownMachine();

// The test's empty scratch folder ("C:\...", no trailing backslash).
std::string Scratch();
// Scratch() + "\" + name.
std::string InScratch(const std::string& name);

// Raw access to file bytes, bypassing the functions under test.
bool WriteRaw(const std::string& winPath, const std::string& bytes);
std::string ReadRaw(const std::string& winPath);  // "<missing>" when it cannot be read

// A drive letter root that no drive uses.
const char* const kAbsentRoot = "Q:\\";

// A key under HKEY_CURRENT_USER that the fixture creates for the test and deletes afterwards.
const char* const kRegTestKey = "Software\\VeltoConformance";
void CreateRegTestKey();
bool RegKeyExistsRaw(const std::string& pathUnderCurrentUser);

// Reads back a shell link through the system's own means.
bool ReadBackShellLink(const std::string& linkPath, plat::ShellLink& link);

// Holds an existing file open the way another program does that shares it with nobody, until
// ReleaseHeld or the end of the test. false when it cannot be opened.
bool HoldOpen(const std::string& winPath);
void ReleaseHeld();

// An empty folder on another drive letter than Scratch() ("E:\...", no trailing backslash), removed
// after the test; empty when the machine has no other writable drive.
std::string OtherDriveFolder();

class MachineTest : public ::testing::Test {
 protected:
  void SetUp() override { SetUpMachine(); }
  void TearDown() override { TearDownMachine(); }
};

}  // namespace conf
