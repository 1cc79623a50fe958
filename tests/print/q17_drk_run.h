#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace morvo::print::test {

// Runs the print utility as the design programs do: a separate process without a display,
// here with the user's runtime folder in runtimeDirectory.
// Its standard error.
// inChild, when given, runs in the new process before the program starts.
inline std::string runQ17drk(const std::filesystem::path& workingDirectory, const QStringList& arguments,
                             const std::filesystem::path& runtimeDirectory, const std::function<void()>& inChild = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtimeDirectory.string()));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QString::fromStdString(workingDirectory.string()));
    if (inChild) process.setChildProcessModifier(inChild);
    process.start(MORVO_PROGRAM_DIR "/Q17_drk", arguments);
    const bool finished = process.waitForFinished(60000);
    if (!finished) process.kill();
    EXPECT_TRUE(finished) << "Q17_drk did not end";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    return process.readAllStandardError().toStdString();
}

}  // namespace morvo::print::test
