/*
 * Runs the distribution script on the real build and then the real installer on its output, so
 * that both are tested against each other. The first test installs twice and compares files, sizes
 * and the menu entry with what was built. The second puts a faulty compressor in front of the real
 * one and expects the script to refuse its output.
 */
#include "platform/os/Profile.h"
#include "platform/ui/TextConversion.h"
#include "setup/SetupApp.h"
#include "setup/steps/SetupScript.h"
#include "tests/setup/SetupFixture.h"

#include <QProcess>
#include <QStandardPaths>

using namespace testing;
namespace fs = std::filesystem;

using RealDistribution = SetupTest;

TEST_F(RealDistribution, InstallsTheBuiltFilesAndOneValidMenuEntryIntoAPathWithASpace)
{
    const Path source = DAYLOOM_SOURCE_DIR;
    const Path build = DAYLOOM_BUILD_DIR;
    const Path destination = User.Home / "My Programs/dayloom";
    ASSERT_TRUE(RunProgram(source / "scripts/dist", {build, Distribution.Root()}));
    EXPECT_THAT(Distribution.Entries(), ElementsAre("SETUP.INI", "dayloom", "dayloom.hlp_", "dayloom.svg_", "setup"));

    // The second run installs over the first, and there must still be only one menu entry
    // afterwards.
    for (int run = 0; run < 2; ++run) {
        WithModal([&] { SetupApp(Distribution.Root()).Run(); },
                  [&](QWidget& dialog) {
                      Type(FromPath(destination));
                      ClickButton(dialog, "Ok");
                  });
        ASSERT_THAT(Screen.TakeTexts(), ElementsAre(HasSubstr("successfully installed")));
    }

    int64_t size = 0;
    for (const Path& built :
         {build / "bin/dayloom", build / "bin/dayloom.hlp", source / "resources/pictures/dayloom.svg"}) {
        EXPECT_TRUE(ReadFile(destination / built.filename()) == ReadFile(built)) << built;
        size += fs::file_size(built);
    }
    EXPECT_EQ(SetupScript::Load(Distribution.Root()).value().SizeNeeded(), size);
    EXPECT_NE(fs::status(destination / "dayloom").permissions() & fs::perms::owner_exec, fs::perms::none);

    const Path entry = Entries / "dayloom.desktop";
    EXPECT_EQ(std::distance(fs::directory_iterator(Entries), {}), 1);
    EXPECT_TRUE(RunProgram("desktop-file-validate", {entry}));
    // The blank in "My Programs" makes the quotes necessary in Exec, while Icon holds the bare
    // path.
    EXPECT_EQ(Profile(entry).Get("Desktop Entry", "Exec"), '"' + (destination / "dayloom").string() + '"');
    EXPECT_EQ(Profile(entry).Get("Desktop Entry", "Icon"), destination / "dayloom.svg");
    EXPECT_THAT(ReadFile(MenuFile), HasSubstr("<Filename>dayloom.desktop</Filename>"));
}

TEST_F(RealDistribution, NamesACompressedFileThatDoesNotExpandToItsSource)
{
    const QString mscompress = QStandardPaths::findExecutable("mscompress");
    ASSERT_FALSE(mscompress.isEmpty());
    // The first damage adds a byte to the input before it is compressed, so the archive is sound
    // but expands to something else. The second cuts the last byte off the archive.
    const char* damages[] = {
        R"(printf x >>"$1"; exec "$REAL" "$1")",   // other bytes, well compressed
        R"("$REAL" "$1" && truncate -s -1 "$1_")", // cut short
    };
    for (const char* damage : damages) {
        SCOPED_TRACE(damage);
        const TempDirectory tools;
        WriteFile(tools / "mscompress", std::string("#!/bin/sh\n") + damage + "\n");
        fs::permissions(tools / "mscompress", fs::perms::owner_all);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("REAL", mscompress);
        // The folder with the wrapper comes first in PATH, so the script finds it before the real
        // tool. The wrapper reaches that one through the full path in REAL, as looking it up by
        // name would find the wrapper again.
        environment.insert("PATH", FromPath(tools.Root()) + ":" + environment.value("PATH"));

        QProcess dist;
        dist.setProcessEnvironment(environment);
        dist.start(FromPath(Path(DAYLOOM_SOURCE_DIR) / "scripts/dist"),
                   {FromPath(DAYLOOM_BUILD_DIR), FromPath(Distribution.Root())});
        ASSERT_TRUE(dist.waitForFinished(60'000));

        EXPECT_NE(dist.exitCode(), 0);
        EXPECT_THAT(dist.readAllStandardError().toStdString(),
                    HasSubstr((Distribution / "dayloom.hlp_").string() + " does not expand to"));
        // The script of the installer must not exist after a failure, since without it the folder
        // cannot be taken for a complete distribution.
        EXPECT_FALSE(fs::exists(Distribution / "SETUP.INI"));
    }
}
