#pragma once

#include <QProcess>
#include <QStringList>

#include <string>
#include <vector>

namespace morvo::test {

struct ToolRun {
    int exitCode = -1;
    std::string output;
};

// Runs an outside tool without a shell and gives its exit code and standard output.
inline ToolRun runTool(const QString& program, const QStringList& arguments, int timeoutMs = 60000)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString()};
}

}  // namespace morvo::test
