/*
 * Runs a private CUPS scheduler whose queues print into files, so that a test can print and look
 * at the result. The constructor writes the configuration, points CUPS_SERVER at its own socket
 * and starts the scheduler; the destructor stops it and puts the variable back. Each queue passes
 * its document unchanged into jobs/<name>.pdf, from where TakeJob fetches it. Waiting is done by
 * polling, with Qt's events processed in between.
 */
#include "tests/support/ui/PrintQueues.h"

#include "platform/os/Strings.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QThread>

#include <chrono>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

const char* const SchedulerProgram = "/usr/sbin/cupsd";
constexpr int LibraryVersion = 2;

// A printer that takes Letter and A4 and passes the document on as it came, through the filter beside it.
constexpr const char* PrinterDescription = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "TEST.PPD"
*Manufacturer: "Test"
*Product: "(Test Queue)"
*ModelName: "Test Queue"
*ShortNickName: "Test Queue"
*NickName: "Test Queue"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/pdf 0 %s"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: %s
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: %s
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: %s
*ImageableArea Letter/US Letter: "18 18 594 774"
*ImageableArea A4/A4: "18 18 577 824"
*DefaultPaperDimension: %s
*PaperDimension Letter/US Letter: "612 792"
*PaperDimension A4/A4: "595 842"
)ppd";

// CUPS gives a filter the document's file name as sixth argument, or leaves it out and sends the
// document on standard input.
constexpr const char* PassThrough = R"(#!/bin/sh
if [ -n "$6" ]; then exec cat "$6"; else exec cat; fi
)";

// The mode is set by chmod after writing, so that the process's umask takes nothing from it.
void Write(const Path& file, const std::string& text, mode_t mode = 0644)
{
    std::ofstream(file) << text;
    ::chmod(file.c_str(), mode);
}

// A file that does not exist gives an empty string, so callers may ask before it has been written.
std::string FileText(const Path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The client library keeps the server that it first found; this makes it look again.
void ForgetServer()
{
    using SetServer = void (*)(const char*);
    // When the library or the function cannot be found, resolve gives null and nothing is done.
    if (const auto setServer = reinterpret_cast<SetServer>(QLibrary::resolve("cups", LibraryVersion, "cupsSetServer")))
        setServer(nullptr);
}

// Tests at least once, even with no time to wait, then about every 50 ms. The limit is checked
// between tests, so a slow test can overrun it.
template<class Test>
bool WaitUntil(Test test, std::chrono::milliseconds most)
{
    const auto end = std::chrono::steady_clock::now() + most;
    while (!test()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(50);
    }
    return true;
}

} // namespace

// Gives the reason to skip printing tests, or nothing when both the scheduler and its client
// library are there.
std::optional<std::string> PrintQueues::WhyUnavailable()
{
    if (::access(SchedulerProgram, X_OK) != 0)
        return Printf("there is no print scheduler here (%s, of the Debian package cups-daemon)", SchedulerProgram);
    if (!QLibrary("cups", LibraryVersion).load())
        return std::string("the print system's client library (libcups2) cannot be loaded");
    return std::nullopt;
}

// The order matters: the scheduler reads the configuration at its start, and the client library
// must look for its server after CUPS_SERVER has been set.
PrintQueues::PrintQueues(const std::vector<Queue>& queues)
    : Socket(Folder / "cups.sock")
{
    // The scheduler hands jobs to its filters as another user, who must reach the files here.
    ::chmod(Folder.Root().c_str(), 0755);
    WriteConfiguration(queues);
    Server.emplace("CUPS_SERVER", Socket);
    ForgetServer();
    Start();
}

PrintQueues::~PrintQueues()
{
    // Asks the scheduler to end and gives it 10 seconds, then kills it. The last wait collects the
    // killed process.
    if (Scheduler.state() != QProcess::NotRunning) {
        Scheduler.terminate();
        if (!Scheduler.waitForFinished(10000))
            Scheduler.kill();
        Scheduler.waitForFinished();
    }
    // The variable goes back first, so that the client library's next look finds the server that
    // the surroundings name.
    Server.reset();
    ForgetServer();
}

void PrintQueues::WriteConfiguration(const std::vector<Queue>& queues) const
{
    for (const char* folder : {"conf", "conf/ppd", "spool", "cache", "state", "log", "jobs", "filter", "temp"})
        std::filesystem::create_directory(Folder / folder);
    ::chmod((Folder / "temp").c_str(), 01777);
    ::chmod((Folder / "jobs").c_str(), 0777);
    const Path filter = Folder / "filter/passthrough";
    Write(filter, PassThrough, 0755);

    std::string printers;
    for (const Queue& queue : queues) {
        // The text is empty only for the first queue, which so becomes the default. Queues A and B
        // give <DefaultPrinter A> and <Printer B>.
        const char* kind = printers.empty() ? "DefaultPrinter" : "Printer";
        const char* paper = queue.DefaultPaper.c_str();
        printers += Printf("<%s %s>\nDeviceURI file://%s\nState Idle\nAccepting Yes\nShared No\n</%s>\n", kind,
                           queue.Name.c_str(), (Folder / "jobs" / (queue.Name + ".pdf")).c_str(), kind);
        // Fills the five places of the description in order: the filter's path, then the paper for
        // page size, page region, imageable area and paper dimension. The paper must be Letter or
        // A4, the two that the description defines.
        Write(Folder / "conf/ppd" / (queue.Name + ".ppd"),
              Printf(PrinterDescription, filter.c_str(), paper, paper, paper, paper));
    }
    Write(Folder / "conf/printers.conf", printers, 0600);

    Write(Folder / "conf/cupsd.conf", Printf("LogLevel info\nListen %s\nBrowsing No\nWebInterface No\n"
                                             "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n"
                                             "</Location>\n<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                             "  </Limit>\n</Policy>\n",
                                             Socket.c_str()));
    // Every file of the scheduler's stays here, including the list of queues that it would write for the machine.
    const Path root = Folder.Root();
    Write(Folder / "conf/cups-files.conf",
          Printf("ServerRoot %s/conf\nRequestRoot %s/spool\nCacheDir %s/cache\nStateDir %s/state\nTempDir %s/temp\n"
                 "ServerBin /usr/lib/cups\nDataDir /usr/share/cups\nAccessLog %s/log/access_log\n"
                 "ErrorLog %s/log/error_log\nPageLog %s/log/page_log\nPrintcap %s/state/printcap\n"
                 "FileDevice Yes\nSandboxing Relaxed\n",
                 root.c_str(), root.c_str(), root.c_str(), root.c_str(), root.c_str(), root.c_str(), root.c_str(),
                 root.c_str(), root.c_str()));
}

void PrintQueues::Start()
{
    Scheduler.setProcessChannelMode(QProcess::MergedChannels);
    // With -f the scheduler stays in the foreground, so that Scheduler follows the process that
    // serves the queues and can stop it.
    Scheduler.start(SchedulerProgram, {"-f", "-c", (Folder / "conf/cupsd.conf").c_str(), "-s",
                                       (Folder / "conf/cups-files.conf").c_str()});
    Scheduler.waitForStarted();
    // The socket's file shows that the scheduler listens. The wait also ends when the process
    // does, rather than running to its 10 seconds.
    const bool up =
        WaitUntil([&] { return Scheduler.state() != QProcess::Running || std::filesystem::exists(Socket); }, 10s);
    // The wait succeeds for a process that has ended too, so the state is looked at again. The
    // message joins the output, in which errors are merged, with the log.
    if (!up || Scheduler.state() != QProcess::Running)
        Failure_ = "The print scheduler did not start: " + Scheduler.readAll().toStdString()
                   + FileText(Folder / "log/error_log");
}

Path PrintQueues::TakeJob(const std::string& queue)
{
    const Path written = Folder / "jobs" / (queue + ".pdf");
    const bool done = WaitUntil(
        [&] {
            // The file can be seen while it is still being written. A PDF closes with %%EOF, so
            // its presence is taken as the sign that the document is whole.
            const std::string text = FileText(written);
            return text.find("%%EOF") != std::string::npos;
        },
        30s);
    // An empty path means that no whole document came within 30 seconds.
    if (!done)
        return {};
    // Counts over all objects and queues, so no name comes twice: job1.pdf, job2.pdf. Moving the
    // file away lets the next call wait for a new document instead of finding this one again.
    static int jobs = 0;
    const Path taken = Folder / Printf("job%d.pdf", ++jobs);
    std::filesystem::rename(written, taken);
    return taken;
}
