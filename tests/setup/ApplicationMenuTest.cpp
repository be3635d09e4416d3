/*
 * Sends program manager commands to the application menu and checks the files that result: one
 * menu file, a directory file for each group and a desktop entry for each program. Commands pass
 * from a client to the service, which writes the files and reports a refusal in a message box that
 * the fixture records. What was stored is asked of a second, fresh service.
 */
#include "setup/menu/ApplicationMenu.h"

#include "platform/os/Profile.h"
#include "setup/menu/DdeProgMan.h"
#include "tests/setup/SetupFixture.h"

using namespace testing;
namespace fs = std::filesystem;

namespace {

class Menu : public SetupTest {
protected:
    // What a later installer finds.
    static std::string Stored(const std::string& item)
    {
        // A new service has no memory of earlier commands, so its answer has to come from the
        // files.
        ApplicationMenu service;
        DdeProgMan client(service);
        const bool found = item == Conversation::GroupList ? client.RequestGroups() : client.RequestGroup(item);
        return found ? client.GetData() : "not found";
    }

    // Declared before the client, which is constructed with a reference to it.
    ApplicationMenu Service;
    DdeProgMan Client{Service};
};

} // namespace

TEST_F(Menu, AGroupIsASubmenuThatHoldsItsEntries)
{
    // The group is made through one client and filled through another, so the current group
    // belongs to the service.
    ASSERT_TRUE(DdeProgMan(Service).CreateGroup("Work & <play>/2"));
    ASSERT_TRUE(Client.AddItem({"/opt/loom", "Loom", "/opt/loom.svg", 0, {{1, 2}}, "/work", "K", true}));

    // The title is percent-encoded to serve as a file name: the blank becomes %20, "&" %26 and "/"
    // %2F. The readable title is kept in the directory file.
    const std::string submenu = "dayloom-Work%20%26%20%3Cplay%3E%2F2";
    const Path directory = User.Home / ".local/share/desktop-directories" / (submenu + ".directory");
    EXPECT_THAT(ReadFile(MenuFile), ContainsRegex("<Menu>\\s*<Name>" + submenu + "</Name>\\s*<Directory>" + submenu
                                                  + ".directory</Directory>\\s*<Include>\\s*"
                                                    "<Filename>loom.desktop</Filename>\\s*</Include>\\s*</Menu>"));
    EXPECT_THAT(ReadFile(directory), HasSubstr("\nName=Work & <play>/2\n"));
    EXPECT_EQ(ReadFile(Entries / "loom.desktop"),
              "[Desktop Entry]\nType=Application\nName=Loom\nExec=\"/opt/loom\"\n"
              "Icon=/opt/loom.svg\nPath=/work\nTerminal=false\nStartupWMClass=loom\n");
    EXPECT_TRUE(RunProgram("desktop-file-validate", {directory, Entries / "loom.desktop"}));
    EXPECT_EQ(Stored("Groups"), "Work & <play>/2\r\n");
}

TEST_F(Menu, AProgramThatIsAddedAgainHasOneEntry)
{
    ASSERT_TRUE(Client.CreateGroup("Old") && Client.AddItem({"/old/loom", "Loom"}) && Client.AddItem({"/old/other"}));

    ApplicationMenu later;
    // Two commands in one string, with arguments that need no quotes. They run in order, so the
    // item lands in the group just created.
    ASSERT_TRUE(DdeProgMan(later).ExecuteRaw("[CreateGroup(New)] [AddItem(/new/loom, Renamed)]"));

    // An entry is named after the program's file name. Both paths end in "loom", so the second
    // replaces the first and is taken out of the old group.
    EXPECT_EQ(Stored("Old"), "other.desktop\r\n");
    EXPECT_EQ(Stored("New"), "loom.desktop\r\n");
    EXPECT_THAT(ReadFile(Entries / "loom.desktop"), HasSubstr("\nName=Renamed\nExec=\"/new/loom\"\n"));
}

TEST_F(Menu, ItemsAndGroupsAreDeletedAndTheRestIsAccepted)
{
    ASSERT_TRUE(Client.CreateGroup("G") && Client.AddItem({"/a", "A\\"}) && Client.AddItem({"/b", "B"})
                && Client.AddItem({"/c", "C"}) && Client.CreateGroup("Other"));

    // DeleteItem and ReplaceItem name no group, so ShowGroup comes first to turn from "Other",
    // made last, back to "G". Replacing "C" removes it, which leaves only b.
    EXPECT_TRUE(Client.ShowGroup("G", 1) && Client.DeleteItem("A\\") && Client.ReplaceItem("C"));
    EXPECT_TRUE(Client.Reload("G") && Client.ExitProgman());
    EXPECT_EQ(Stored("G"), "b.desktop\r\n");

    EXPECT_TRUE(Client.DeleteGroup("G"));
    EXPECT_EQ(Stored("Groups"), "Other\r\n");
    // Deleting a group also deletes the entries of its items.
    EXPECT_TRUE(fs::is_empty(Entries));
    EXPECT_FALSE(fs::exists(User.Home / ".local/share/desktop-directories/dayloom-G.directory"));
}

TEST_F(Menu, TitlesAndPathsReachTheEntryAsData)
{
    const std::string longText(3000, 'x');
    // Each text must arrive as text and not act as syntax; the first tries to close its quotes and
    // delete the group. Exec is escaped twice, for its quotes and then for the file: a quote mark
    // becomes \" and then \\", a backslash ends up as four. With a percent sign in the path, sh
    // receives the path as $0, the sign doubled, and executes it.
    const struct {
        std::string Text;
        std::string Name;
        std::string Exec;
    } cases[] = {
        {"a\",b)][DeleteGroup(\"G", "a\",b)][DeleteGroup(\"G", R"x("/a\\",b)][DeleteGroup(\\"G/loom")x"},
        {"a\n[Group]\r\t", R"(a\n[Group]\r\t)", R"("/a\n[Group]\r\t/loom")"},
        {R"( $x `y` \)", R"(\s$x `y` \\)", R"("/ \\$x \\`y\\` \\\\/loom")"},
        {"50%f", "50%f", R"(sh -c "exec \\"\\$0\\"" "/50%%f/loom")"},
        {"Café ☕", "Café ☕", "\"/Café ☕/loom\""},
        {longText, longText, "\"/" + longText + "/loom\""},
    };
    ASSERT_TRUE(Client.CreateGroup("G"));
    for (const auto& [text, name, exec] : cases) {
        ASSERT_TRUE(Client.AddItem({"/" + text + "/loom", text, "/" + text + "/loom.svg"})) << text;

        const Profile entry(Entries / "loom.desktop");
        EXPECT_EQ(entry.Get("Desktop Entry", "Name"), name);
        EXPECT_EQ(entry.Get("Desktop Entry", "Exec"), exec);
        EXPECT_TRUE(RunProgram("desktop-file-validate", {Entries / "loom.desktop"})) << text;
    }
    // Every round used the same program name, so one entry remains, and the group outlived the
    // first text.
    EXPECT_EQ(Stored("G"), "loom.desktop\r\n");
}

TEST_F(Menu, WhatCannotBeDoneIsRefusedWithABoxThatSaysWhy)
{
    // An unknown command, a missing argument, an open quote or bracket and trailing text are each
    // refused whole. A byte that is not valid text is shown as the replacement character.
    const std::pair<const char*, std::string> cases[] = {
        {"", "The application menu cannot take the command ."},
        {"[AddItem(/a)", "The application menu cannot take the command [AddItem(/a)."},
        {"[AddItem(\"/a)]", "The application menu cannot take the command [AddItem(\"/a)]."},
        {"[AddItem(/a)] more", "The application menu cannot take the command [AddItem(/a)] more."},
        {"[Dance(1)]", "The application menu cannot take the command [Dance(1)]."},
        {"[AddItem()]", "The application menu cannot take the command [AddItem()]."},
        {"[AddItem(/a,\xFF)]", "The application menu cannot take the command [AddItem(/a,\uFFFD)]."},
        {"[AddItem(/a,\a)]", "The application menu cannot take the command [AddItem(/a,\a)]."},
        {"[DeleteGroup(None)]", "The application menu has no group \"None\"."},
        {"[DeleteItem(None)]", "The application menu has no group to take \"None\" from."},
    };
    for (const auto& [text, why] : cases) {
        EXPECT_FALSE(Client.ExecuteRaw(text)) << text;
        EXPECT_THAT(Screen.TakeTexts(), ElementsAre(why));
    }
    // A refused command must not leave even an empty menu file or directory.
    EXPECT_THAT(User.Home.Entries(), IsEmpty());

    // A plain file where a directory is needed makes the write fail with a known reason.
    WriteFile(User.Home / ".local", "in the way");
    EXPECT_FALSE(Client.AddItem({"/a"}));
    EXPECT_THAT(Screen.TakeTexts(),
                ElementsAre("Can't write the menu entry " + (Entries / "a.desktop").string() + ": Not a directory."));
}

TEST_F(Menu, AMenuFileThatCannotBeUsedIsNamedWithTheReason)
{
    fs::create_directories(MenuFile.parent_path());
    // A directory under the menu file's name can be opened but not read as a file. The box speaks
    // of reading, so the menu is read before anything is written to it.
    fs::create_directory(MenuFile);

    EXPECT_FALSE(Client.CreateGroup("G"));

    ASSERT_THAT(Screen.Boxes, SizeIs(1));
    EXPECT_EQ(Screen.Boxes[0].Caption, "Application Menu");
    EXPECT_EQ(Screen.Boxes[0].Text.toStdString(),
              "Can't read the menu file " + MenuFile.string() + ": Is a directory.");
}
