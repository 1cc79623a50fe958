#pragma once

#include <QProcess>
#include <QStringList>

#include <filesystem>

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

namespace morvo::test {

// The text of a PDF file by pdftotext; empty when it fails.
inline std::string pdfText(const std::filesystem::path& pdf)
{
    const auto text = runTool("pdftotext", {QString::fromStdString(pdf.string()), "-"});
    return text.exitCode == 0 ? text.output : std::string();
}

// The text of a metafile as LibreOffice draws it: converted to PDF beside the metafile, with a
// profile of its own, then read by pdftotext. Empty when a tool fails.
inline std::string libreOfficeText(const std::filesystem::path& metafile)
{
    const std::filesystem::path folder = metafile.parent_path();
    const QString profile = "-env:UserInstallation=file://" + QString::fromStdString((folder / "profile").string());
    const auto converted = runTool("soffice",
                                   {profile, "--headless", "--convert-to", "pdf", "--outdir",
                                    QString::fromStdString(folder.string()), QString::fromStdString(metafile.string())},
                                   240000);
    std::filesystem::path pdf = metafile;
    pdf.replace_extension(".pdf");
    if (converted.exitCode != 0 || !std::filesystem::exists(pdf)) return {};
    return pdfText(pdf);
}

}  // namespace morvo::test
