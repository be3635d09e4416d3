/*
 * Drives the Program Manager client against a recorded conversation and compares the exact command
 * texts, requests and message boxes that come out. The client talks to Service, which logs what it
 * is sent and answers with the outcomes that a test sets in Opening and Answering. Boxes land in
 * Screen instead of being shown. The client opens its conversation at the first operation and
 * keeps it for the later ones.
 */
#include "setup/menu/DdeProgMan.h"

#include "tests/setup/SetupFixture.h"

using namespace testing;

namespace {

struct MenuClient : Test {
    ScriptedDesktop Screen;
    RecordingConversation Service;
    DdeProgMan Client{Service};
};

} // namespace

TEST_F(MenuClient, ConnectsOnceAndSendsEachOperationsText)
{
    // The operation runs before this body does, as its result is the argument, so the last log
    // entry is the one that it has just added.
    const auto sent = [&](bool succeeded) { return succeeded ? Service.Log.back() : "nothing"; };

    EXPECT_EQ(sent(Client.CreateGroup("G", "g.grp")), R"([CreateGroup("G",g.grp)])");
    EXPECT_EQ(sent(Client.ShowGroup("G", 8)), R"([ShowGroup("G", 8)])");
    // 8 is still sent, while 0 and 9 are refused before anything reaches the service.
    EXPECT_EQ(sent(Client.ShowGroup("G", 0)), "nothing");
    EXPECT_EQ(sent(Client.ShowGroup("G", 9)), "nothing");
    EXPECT_EQ(sent(Client.DeleteGroup("G")), R"([DeleteGroup("G")])");
    EXPECT_EQ(sent(Client.Reload("G")), R"([Reload("G")])");
    EXPECT_EQ(sent(Client.AddItem({"/a b"})), "[AddItem(/a b)]");
    // A comma forces quotes around the path, while the blank above does not. Quotes inside are
    // doubled: the title "T" becomes """T""", one outer and two doubled marks on each side.
    EXPECT_EQ(sent(Client.AddItem({"/a,b", "\"T\""})), R"x([AddItem("/a,b","""T""")])x");
    EXPECT_EQ(sent(Client.AddItem({"/a", "T", "/i", 1, {{2, 3}}, "/d", "K", true})),
              R"([AddItem(/a,"T",/i,1,2,3,/d,"K",1)])");
    EXPECT_EQ(sent(Client.ReplaceItem("T")), R"([ReplaceItem("T")])");
    EXPECT_EQ(sent(Client.DeleteItem("T")), R"([DeleteItem("T")])");
    EXPECT_EQ(sent(Client.ExecuteRaw("100%s")), "100%s");
    EXPECT_EQ(sent(Client.ExitProgman()), "[ExitProgman(1)]");
    EXPECT_THAT(Service.Log, Contains("open").Times(1));
}

TEST_F(MenuClient, AGroupIsRequestedOnlyWhenTheListHasIt)
{
    Service.Reply = "Main\r\nMy Games\r\n";

    // "Games" is only a part of the line "My Games", so the whole line has to match. The refused
    // name costs a request for the list but none for the group.
    EXPECT_FALSE(Client.RequestGroup("Games"));
    EXPECT_TRUE(Client.RequestGroup("Main"));

    EXPECT_THAT(Service.Log, ElementsAre("open", "request Groups", "request Groups", "request Main"));
}

TEST_F(MenuClient, EachFailureHasItsBox)
{
    const struct {
        Outcome Opening;
        Outcome Answering;
        const char* Caption;
        const char* Text;
    } cases[] = {
        {Outcome::WrongUsage, Outcome::Done, "DDEML Error", "DMLERR_DLL_USAGE  0x4004  ddeml.h\nAn application"},
        {Outcome::SystemError, Outcome::Done, "DDEML Error", "DMLERR_SYS_ERROR 0x400f  ddeml.h"},
        {Outcome::NoAddress, Outcome::Done, "General Error", "DDEConnect did not."},
        {Outcome::Busy, Outcome::Done, "General Error", "Unknown case."},
        {Outcome::Done, Outcome::Busy, "DDEML Error", "DMLERR_BUSY  0x4001  ddeml.h\nThe response"},
        {Outcome::Done, Outcome::ExecuteTimedOut, "DDEML Error", "DMLERR_EXECACKTIMEOUT  0x4005"},
        {Outcome::Done, Outcome::SystemError, "General Error", "Unknown case."},
        {Outcome::Done, Outcome::NoAddress, "General Error", "Unknown case."},
    };
    for (const auto& [opening, answering, caption, text] : cases) {
        Service.Opening = opening;
        Service.Answering = answering;
        // A new client for each case opens its own conversation, so that Opening has its effect
        // every time.
        EXPECT_FALSE(DdeProgMan(Service).Reload("G"));
        EXPECT_THAT(Screen.Boxes, ElementsAre(Field(&MessageBox::Caption, caption))) << text;
        EXPECT_THAT(Screen.TakeTexts(), ElementsAre(StartsWith(text)));
    }
}

TEST_F(MenuClient, AnExitNeedsNoAnswerAndNoticesAreShown)
{
    // The same outcome makes Reload fail above, yet leaving the Program Manager counts as done.
    Service.Answering = Outcome::ExecuteTimedOut;
    ASSERT_TRUE(Client.ExitProgman());

    Service.Notify(Notice::Disconnected);
    Service.Notify(Notice::CriticalError);

    EXPECT_THAT(Screen.TakeTexts(), ElementsAre("Disconnected.", "A critical DDE error has occured."));
}
