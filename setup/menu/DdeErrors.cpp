/*
 * Puts trouble with the menu service into message boxes. Outcomes are looked up in a table and
 * general errors in a switch, and an outcome without a row falls back to the general box. No state
 * is kept, so each report stands alone and the caller chooses which kind fits.
 */
#include "setup/menu/DdeErrors.h"

#include "platform/ui/Desktop.h"

#include <algorithm>

namespace {

using OutcomeText = std::pair<Outcome, const char*>;

// The first line of a text gives the error's symbol, number and header, and an explanation follows
// after a line break where there is one. Done and NoAddress have no row, so both would be shown as
// the unknown case. The order of the rows does not matter.
constexpr OutcomeText OutcomeTexts[] = {
    {Outcome::AdviseTimedOut,
     "DMLERR_ADVACKTIMEOUT  0x4000  ddeml.h\nA request for a synchronous advise transaction has timed out."},
    {Outcome::Busy,
     "DMLERR_BUSY  0x4001  ddeml.h\nThe response to the transaction caused the DDE_FBUSY bit to be set."},
    {Outcome::RequestTimedOut,
     "DMLERR_DATAACKTIMEOUT  0x4002  ddeml.h\nA request for a synchronous data transaction has timed out."},
    {Outcome::NotInitialized,
     "DMLERR_DLL_NOT_INITIALIZED  0x4003  ddeml.h\nA DDEML function was called without first calling the DdeInitialize "
     "function, or an invalid instance identifier was passed to a DDEML function."},
    {Outcome::WrongUsage,
     "DMLERR_DLL_USAGE  0x4004  ddeml.h\nAn application initialized as APPCLASS_MONITOR has attempted to perform a DDE "
     "transaction, or an application initialized as APPCMD_CLIENTONLY has attempted to perform server transactions."},
    {Outcome::ExecuteTimedOut,
     "DMLERR_EXECACKTIMEOUT  0x4005  ddeml.h\nA request for a synchronous execute transaction has timed out."},
    {Outcome::InvalidParameter,
     "DMLERR_INVALIDPARAMETER  0x4006  ddeml.h\n"
     "A parameter failed to be validated by the DDEML. Some of the possible causes are as follows:\n"
     "* The application used a data handle initialized with a different item-name handle than required by the "
     "transaction.\n"
     "* The application used a data handle that was initialized with a different clipboard data format than required "
     "by the transaction.\n"
     "* The application used a client-side conversation handle with a server-side function or vise versa.\n"
     "* The application used a freed data handle or string handle. \n"
     "* More than one instance of the application used the same object."},
    {Outcome::OutOfMemory, "DMLERR_MEMORY_ERROR 0x4008  ddeml.h"},
    {Outcome::NotProcessed, "DMLERR_NOTPROCESSED 0x4009  ddeml.h"},
    {Outcome::NoService, "DMLERR_NO_CONV_ESTABLISHED 0x400a  ddeml.h"},
    {Outcome::PokeTimedOut, "DMLERR_POKEACKTIMEOUT 0x400b  ddeml.h"},
    {Outcome::NotDelivered, "DMLERR_POSTMSG_FAILED 0x400c  ddeml.h"},
    {Outcome::Reentered, "DMLERR_REENTRANCY 0x400d  ddeml.h"},
    {Outcome::ServiceDied, "DMLERR_SERVER_DIED 0x400e  ddeml.h"},
    {Outcome::SystemError, "DMLERR_SYS_ERROR 0x400f  ddeml.h"},
    {Outcome::UnadviseTimedOut, "DMLERR_UNADVACKTIMEOUT 0x4010  ddeml.h"},
};

// The default branch serves UnknownCase itself as well as any value without a case of its own. The
// results are literals, so the pointer stays valid after the call.
const char* TextOf(GeneralError error)
{
    switch (error) {
    case GeneralError::DidNotConnect:
        return "DDEConnect did not.";
    case GeneralError::OutOfBounds:
        return "Parameter out of bounds";
    case GeneralError::BadGroupData:
        return "Error while parsing Group data.";
    default:
        return "Unknown case.";
    }
}

} // namespace

void ReportGeneralError(GeneralError error)
{
    ShowMessage(nullptr, {"General Error", TextOf(error)});
}

void ReportDdeError(Outcome outcome)
{
    // Compares only the outcome of each pair. NoAddress, for example, matches no row, so the
    // search gives the end of the table, which must not be dereferenced, and the user reads
    // "Unknown case."
    const OutcomeText* entry = std::ranges::find(OutcomeTexts, outcome, &OutcomeText::first);
    if (entry == std::end(OutcomeTexts))
        ReportGeneralError(GeneralError::UnknownCase);
    else
        ShowMessage(nullptr, {"DDEML Error", entry->second});
}

// Shows the service's own words without any lookup. The conversion to QString takes them to be
// UTF-8.
void ReportTrouble(const std::string& text)
{
    ShowMessage(nullptr, {"Application Menu", QString::fromStdString(text), BoxIcon::Stop});
}

// Has the signature of Conversation::Listener, so it can be handed to Open as it is. Every notice
// other than CriticalError is shown as a disconnection; a new kind of notice would need its own
// branch.
void ReportNotice(Notice notice)
{
    if (notice == Notice::CriticalError)
        ShowMessage(nullptr, {"Error", "A critical DDE error has occured.", BoxIcon::Information});
    else
        ShowMessage(nullptr, {"Notice", "Disconnected.", BoxIcon::Information});
}
