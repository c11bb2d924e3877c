// The real window, offscreen, ended by SIGTERM or SIGHUP as a logout or a service manager ends
// it: it closes as the user would close it, and everything is saved.
#include "ChildProcess.h"
#include "Eventually.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>

using powerball::testing::BackgroundProcess;
using powerball::testing::eventually;
using powerball::testing::ProgramRun;
using powerball::testing::readText;
using powerball::testing::TempFolder;
using powerball::testing::writeText;

namespace {

// Whether the process has a handler of its own for the signal (the mask "SigCgt" of
// /proc/PID/status): before it has one, the signal would end it at once.
bool catches(pid_t pid, int signal) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("SigCgt:")) {
            const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
            return (mask >> (signal - 1)) & 1U;
        }
    return false;
}

class WindowSignalTest : public ::testing::TestWithParam<int> {};

TEST_P(WindowSignalTest, EndsAsItsCloseDoesWithEverythingSaved) {
    TempFolder folder;
    powerball::testing::writeDrawFile(folder, powerball::testing::threeOctoberDraws());
    const std::filesystem::path settings = folder.file("registry.reg");
    writeText(settings, "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\SOFTWARE\\Velmar\\PowerBall]\r\n"
                        "\"Edit1\"=\"7\"\r\n\"Sprache\"=dword:00000002\r\n");

    BackgroundProcess window(POWERBALL_WINDOW,
                             {"--folder", folder.path().string(), "--settings", settings.string()},
                             folder.file("window.log"));
    ASSERT_TRUE(eventually([&] { return catches(window.pid(), GetParam()); }));
    window.signal(GetParam());
    const ProgramRun end = window.waitForEnd();
    EXPECT_EQ(end.signal, 0) << "the signal ended the program before it saved";
    EXPECT_EQ(end.exitCode, 0) << end.out;

    // Closing writes every value, the window's size among them, and keeps the sheet.
    const std::string saved = readText(settings);
    EXPECT_NE(saved.find("\"width\"=dword:"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"Edit1\"=\"7\""), std::string::npos) << saved;
}

INSTANTIATE_TEST_SUITE_P(Signals, WindowSignalTest, ::testing::Values(SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM ? "Term" : "Hangup");
                         });

} // namespace
