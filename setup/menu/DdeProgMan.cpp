/*
 * Turns calls about program groups and items into command texts and sends them through a
 * conversation that is opened at first use. The commands pass through Execute and ExecuteRaw to
 * Transact, while requests go to Transact directly and leave their answer in Reply. Transact
 * connects if necessary and shows a box when an exchange fails, so callers get only true or false.
 * The connection then stays open until the object is destroyed.
 */
#include "setup/menu/DdeProgMan.h"

#include "platform/os/Strings.h"
#include "setup/menu/DdeErrors.h"
#include "setup/menu/MenuCommand.h"

namespace {

constexpr int FirstShowCommand = 1;
constexpr int LastShowCommand = 8;

// Only these outcomes explain why a connection failed. Others, such as Busy, belong to a running
// exchange and are shown as the unknown case.
void ReportFailedConnection(Outcome outcome)
{
    switch (outcome) {
    case Outcome::NoAddress:
        return ReportGeneralError(GeneralError::DidNotConnect);
    case Outcome::NotInitialized:
    case Outcome::WrongUsage:
    case Outcome::InvalidParameter:
    case Outcome::NoService:
    case Outcome::SystemError:
        return ReportDdeError(outcome);
    default:
        return ReportGeneralError(GeneralError::UnknownCase);
    }
}

void ReportFailedTransaction(Outcome outcome)
{
    // These two have a meaning only while connecting.
    if (outcome == Outcome::WrongUsage || outcome == Outcome::SystemError)
        ReportGeneralError(GeneralError::UnknownCase);
    else
        ReportDdeError(outcome);
}

// A service that is told to exit ends before it answers.
bool IsSilenceAfterExit(Outcome outcome, const std::string& text)
{
    // The whole text must match, so an exit command sent together with others is still reported as
    // timed out.
    return outcome == Outcome::ExecuteTimedOut && (text == "[ExitProgman(0)]" || text == "[ExitProgman(1)]");
}

std::string ArgumentsOf(const ProgramItem& item)
{
    std::string arguments = QuotedIfNeeded(item.CommandLine);
    bool isComplete = true;
    // The service tells arguments apart by their position, so the first missing field ends the
    // list even if later ones are set. An item with a title and a hot key but no icon file yields
    // just the command line and the title.
    const auto add = [&](const auto& field, const auto& toText) {
        isComplete = isComplete && field.has_value();
        if (isComplete)
            arguments.append(",").append(toText(*field));
    };
    const auto number = [](int value) { return std::to_string(value); };

    add(item.Title, Quoted);
    add(item.IconFile, QuotedIfNeeded);
    add(item.IconIndex, number);
    // One field, but two arguments: a place of 3 and 4 adds "3,4".
    add(item.Position, [](ProgramItem::Place place) { return Printf("%d,%d", place.X, place.Y); });
    add(item.DefaultDirectory, QuotedIfNeeded);
    add(item.HotKey, Quoted);
    add(item.Minimize, number);
    return arguments;
}

bool HasLine(const std::string& reply, const std::string& line)
{
    const std::string end = Conversation::ReplyLineEnd;
    // Line ends on both sides make sure that only a whole line matches: "Game" is not found in a
    // reply that lists "Games". The one put before the reply lets its first line match too.
    return (end + reply).find(end + line + end) != std::string::npos;
}

} // namespace

DdeProgMan::DdeProgMan(Conversation& conversation)
    : Service(conversation)
{
}

// Closes only what Connect opened. The conversation is held by reference and must outlive this
// object.
DdeProgMan::~DdeProgMan()
{
    if (IsConnected)
        Service.Close();
}

bool DdeProgMan::Connect()
{
    if (IsConnected)
        return true;
    const Outcome outcome = Service.Open(ReportNotice);
    IsConnected = outcome == Outcome::Done;
    // The service's own explanation goes before the general text for the outcome. After a failure
    // IsConnected stays false, so the next call tries again.
    if (!IsConnected && !Service.Trouble().empty())
        ReportTrouble(Service.Trouble());
    else if (!IsConnected)
        ReportFailedConnection(outcome);
    return IsConnected;
}

bool DdeProgMan::CreateGroup(const std::string& name)
{
    return Execute("CreateGroup", Quoted(name));
}

bool DdeProgMan::CreateGroup(const std::string& name, const std::string& groupFile)
{
    return Execute("CreateGroup", Quoted(name) + "," + QuotedIfNeeded(groupFile));
}

// A show command outside 1 to 8, such as 0 or 9, is refused without a box and before any
// connection is made.
bool DdeProgMan::ShowGroup(const std::string& name, int showCommand)
{
    if (showCommand < FirstShowCommand || showCommand > LastShowCommand)
        return false;
    return Execute("ShowGroup", Quoted(name) + ", " + std::to_string(showCommand));
}

bool DdeProgMan::DeleteGroup(const std::string& name)
{
    return Execute("DeleteGroup", Quoted(name));
}

bool DdeProgMan::Reload(const std::string& name)
{
    return Execute("Reload", Quoted(name));
}

bool DdeProgMan::AddItem(const ProgramItem& item)
{
    return Execute("AddItem", ArgumentsOf(item));
}

bool DdeProgMan::ReplaceItem(const std::string& name)
{
    return Execute("ReplaceItem", Quoted(name));
}

bool DdeProgMan::DeleteItem(const std::string& name)
{
    return Execute("DeleteItem", Quoted(name));
}

bool DdeProgMan::ExecuteRaw(const std::string& text)
{
    return Transact(Transaction::Execute, text);
}

bool DdeProgMan::ExitProgman()
{
    return Execute("ExitProgman", "1");
}

bool DdeProgMan::RequestGroups()
{
    return Transact(Transaction::Request, Conversation::GroupList);
}

bool DdeProgMan::RequestGroup(const std::string& name)
{
    // The list is fetched first, so an unknown group gives false without an error box. The order
    // matters because both requests share Reply: the list must be searched before the group's own
    // answer takes its place.
    return RequestGroups() && HasLine(Reply, name) && Transact(Transaction::Request, name);
}

// Builds the form that the service parses: "ExitProgman" and "1" become "[ExitProgman(1)]", the
// very text that IsSilenceAfterExit looks for. Changing the spacing here would break that match.
bool DdeProgMan::Execute(const std::string& command, const std::string& arguments)
{
    return ExecuteRaw("[" + command + "(" + arguments + ")]");
}

bool DdeProgMan::Transact(Transaction type, const std::string& text)
{
    if (!Connect())
        return false;
    // A service may append to Reply, so the answer to the previous request has to go first.
    if (type == Transaction::Request)
        FreeData();

    const Outcome outcome = type == Transaction::Request ? Service.Request(text, Reply) : Service.Execute(text);
    if (outcome == Outcome::Done || IsSilenceAfterExit(outcome, text))
        return true;
    if (!Service.Trouble().empty())
        ReportTrouble(Service.Trouble());
    else
        ReportFailedTransaction(outcome);
    return false;
}
