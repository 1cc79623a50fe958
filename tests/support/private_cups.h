#pragma once

#include "support/temp_dir.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>

#include <cups/cups.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace morvo::test {

// A print system of the test's own: cupsd listening on a socket in a temporary folder, with
// queues that write what they print into files. This process and the programs it starts reach
// it through CUPS_SERVER, set before anything asks the print system. When cupsd cannot be
// started, unavailable() says why.
class PrivateCups {
public:
    PrivateCups()
    {
        const auto folder = dir_.path();
        for (const char* sub : {"spool", "tmp", "cache", "state"}) std::filesystem::create_directory(folder / sub);
        write(folder / "cupsd.conf", "Listen " + socket() +
                                         "\nLogLevel warn\nWebInterface No\nBrowsing No\n"
                                         "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                                         "<Policy default>\n<Limit All>\nOrder allow,deny\nAllow all\n"
                                         "</Limit>\n</Policy>\n");
        const std::string f = folder.string();
        write(folder / "cups-files.conf", "ServerRoot " + f + "\nRequestRoot " + f + "/spool\nTempDir " + f +
                                              "/tmp\nCacheDir " + f + "/cache\nStateDir " + f +
                                              "/state\nErrorLog " + f + "/error_log\nAccessLog " + f +
                                              "/access_log\nPageLog " + f + "/page_log\nFileDevice Yes\n");
        qputenv("CUPS_SERVER", QByteArray::fromStdString(socket()));
        cupsd_.setProgram(QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/usr/local/sbin"}));
        cupsd_.setArguments({"-f", "-c", QString::fromStdString(f + "/cupsd.conf"), "-s",
                             QString::fromStdString(f + "/cups-files.conf")});
        cupsd_.setProcessChannelMode(QProcess::MergedChannels);
        if (cupsd_.program().isEmpty()) {
            why_ = "no cupsd on this machine (the cups-daemon package)";
            return;
        }
        cupsd_.start();
        if (!cupsd_.waitForStarted(5000)) {
            why_ = "cupsd cannot be started";
            return;
        }
        for (int attempt = 0; attempt < 100 && why_.empty(); ++attempt) {
            if (output({"lpstat", "-r"}) == "scheduler is running\n") return;
            if (cupsd_.state() == QProcess::NotRunning) break;
            QThread::msleep(100);
        }
        why_ = "cupsd did not come up: " + cupsd_.readAll().toStdString() + log();
    }

    ~PrivateCups()
    {
        if (cupsd_.state() == QProcess::NotRunning) return;
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(5000)) cupsd_.kill();
        cupsd_.waitForFinished(5000);
    }

    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // Empty when the print system runs.
    const std::string& unavailable() const { return why_; }

    // A queue, enabled and accepting, that prints into the file; with a PPD file, a printer of
    // the options it describes.
    bool addQueue(const std::string& name, const std::filesystem::path& output, bool isDefault = false,
                  const std::filesystem::path& ppd = {})
    {
        QStringList arguments = {"-p", QString::fromStdString(name), "-E", "-v",
                                 QString::fromStdString("file://" + output.string())};
        if (!ppd.empty()) arguments << "-P" << QString::fromStdString(ppd.string());
        return run("lpadmin", arguments) && (!isDefault || run({"lpadmin", "-d", QString::fromStdString(name)}));
    }

    // The documents the queues took, as they came (the print system keeps them in its spool
    // folder), once it has no job left to do or 20 seconds have passed.
    std::vector<std::string> documents()
    {
        for (int attempt = 0; attempt < 200 && !output({"lpstat", "-o"}).empty(); ++attempt) QThread::msleep(100);
        std::set<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir_ / "spool"))
            if (entry.path().filename().string().starts_with("d")) files.insert(entry.path());
        std::vector<std::string> documents;
        for (const auto& file : files) {
            std::ifstream in(file, std::ios::binary);
            documents.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return documents;
    }

    // The attributes of the last job the print system took, by name, as IPP writes their values
    // ("copies" 2, "sides" two-sided-long-edge); empty when it took none. A test that calls it
    // links the CUPS library.
    std::map<std::string, std::string> lastJob()
    {
        cups_job_t* jobs = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
        int last = 0;
        for (int i = 0; i < count; ++i) last = std::max(last, jobs[i].id);
        cupsFreeJobs(count, jobs);
        std::map<std::string, std::string> attributes;
        if (last == 0) return attributes;
        ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr,
                     ("ipp://localhost/jobs/" + std::to_string(last)).c_str());
        ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
        for (ipp_attribute_t* a = ippFirstAttribute(response); a; a = ippNextAttribute(response)) {
            char value[1024];
            ippAttributeString(a, value, sizeof value);
            if (ippGetName(a)) attributes[ippGetName(a)] = value;
        }
        ippDelete(response);
        return attributes;
    }

    // A client command of the print system, on this print system; true when it succeeds.
    bool run(const QStringList& command) { return run(command.front(), command.mid(1)); }

    std::string log() const
    {
        std::ifstream in(dir_ / "error_log");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::string socket() const { return (dir_ / "cups.sock").string(); }

    bool run(const QString& program, const QStringList& arguments)
    {
        QProcess client;
        return start(client, program, arguments) && client.exitCode() == 0;
    }

    // What the client command writes, in the C locale; empty when it fails to run.
    std::string output(const QStringList& command)
    {
        QProcess client;
        if (!start(client, command.front(), command.mid(1))) return {};
        return client.readAllStandardOutput().toStdString();
    }

    bool start(QProcess& client, const QString& program, const QStringList& arguments)
    {
        QString path = QStandardPaths::findExecutable(program);
        if (path.isEmpty()) path = QStandardPaths::findExecutable(program, {"/usr/sbin", "/usr/local/sbin"});
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LC_ALL", "C");
        client.setProcessEnvironment(environment);
        client.start(path.isEmpty() ? program : path, QStringList{"-h", QString::fromStdString(socket())} + arguments);
        return client.waitForFinished(10000) && client.exitStatus() == QProcess::NormalExit;
    }

    static void write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

    TempDir dir_;
    QProcess cupsd_;
    std::string why_;
};

}  // namespace morvo::test
