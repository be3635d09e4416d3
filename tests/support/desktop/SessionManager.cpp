#include "tests/support/desktop/SessionManager.h"

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <array>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <unistd.h>

// The ICE library's own, which it exports though its headers do not declare it: a transport not to listen on.
extern "C" int _IceTransNoListen(const char* protocol); // NOLINT(bugprone-reserved-identifier)

struct SessionManager::Connection {
    IceConn Ice = nullptr;
    SmsConn Client = nullptr; // Once the program has set up the protocol on the connection.
};

namespace {

SessionManager* ManagerOf(SmPointer data)
{
    return static_cast<SessionManager*>(data);
}

// The library's own handlers end the process when a program goes away without a word.
void IgnoreIoError(IceConn) {}

void IgnoreError(IceConn, Bool, int, unsigned long, int, int, IcePointer) {}

Bool AnyHost(char*)
{
    return True;
}

} // namespace

// The protocol's callbacks, with the manager as their data.
struct SessionManagerCalls {
    static Status NewClient(SmsConn client, SmPointer data, unsigned long* mask, SmsCallbacks* calls, char**)
    {
        *calls = {};
        calls->register_client = {RegisterClient, data};
        calls->interact_request = {InteractRequest, data};
        calls->interact_done = {InteractDone, data};
        calls->save_yourself_request = {SaveYourselfRequest, data};
        calls->save_yourself_phase2_request = {SaveYourselfPhase2Request, data};
        calls->save_yourself_done = {SaveYourselfDone, data};
        calls->close_connection = {CloseConnection, data};
        calls->set_properties = {SetProperties, data};
        calls->delete_properties = {DeleteProperties, data};
        calls->get_properties = {GetProperties, data};
        *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask
                | SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask
                | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask
                | SmsGetPropertiesProcMask;
        ManagerOf(data)->Joining(client);
        return 1;
    }

    static Status RegisterClient(SmsConn client, SmPointer data, char* previousId)
    {
        std::free(previousId);
        char* id = SmsGenerateClientID(client);
        const Status registered = SmsRegisterClientReply(client, id);
        std::free(id);
        if (registered)
            ++ManagerOf(data)->ClientCount;
        return registered;
    }

    static void InteractRequest(SmsConn client, SmPointer, int) { SmsInteract(client); }

    static void InteractDone(SmsConn, SmPointer data, Bool cancelShutdown)
    {
        if (cancelShutdown)
            ManagerOf(data)->CancelShutdown();
    }

    static void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

    static void SaveYourselfPhase2Request(SmsConn client, SmPointer) { SmsSaveYourselfPhase2(client); }

    static void SaveYourselfDone(SmsConn client, SmPointer data, Bool)
    {
        SessionManager& manager = *ManagerOf(data);
        ++manager.DoneCount;
        if (!manager.ShuttingDown)
            SmsSaveComplete(client);
    }

    static void CloseConnection(SmsConn client, SmPointer data, int count, char** reasons)
    {
        SmFreeReasons(count, reasons);
        ManagerOf(data)->Leaving(client);
    }

    static void SetProperties(SmsConn, SmPointer, int count, SmProp** properties)
    {
        for (int i = 0; i < count; ++i)
            SmFreeProperty(properties[i]);
        std::free(properties);
    }

    static void DeleteProperties(SmsConn, SmPointer, int count, char** names)
    {
        for (int i = 0; i < count; ++i)
            std::free(names[i]);
        std::free(names);
    }

    static void GetProperties(SmsConn client, SmPointer) { SmsReturnProperties(client, 0, nullptr); }
};

SessionManager::SessionManager()
{
    std::array<char, 256> error{};
    IceSetIOErrorHandler(IgnoreIoError);
    IceSetErrorHandler(IgnoreError);
    if (!SmsInitialize("Dayloom tests", "1", SessionManagerCalls::NewClient, this, AnyHost, error.size(),
                       error.data())) {
        Trouble_ = error.data();
        return;
    }
    // Only the programs of this machine are to reach it, through its sockets that are no network's.
    _IceTransNoListen("tcp");
    IceListenObj* listeners = nullptr;
    if (!IceListenForConnections(&ListenerCount, &listeners, error.size(), error.data())) {
        Trouble_ = error.data();
        return;
    }
    Listeners = reinterpret_cast<void**>(listeners);
    for (int i = 0; i < ListenerCount; ++i)
        IceSetHostBasedAuthProc(listeners[i], AnyHost);

    char* ids = IceComposeNetworkIdList(ListenerCount, listeners);
    Address = ids;
    std::free(ids);
    if (::pipe(Wake) != 0) {
        Trouble_ = "No pipe to wake the manager with";
        return;
    }
    Thread = std::thread([this] { Serve(); });
}

SessionManager::~SessionManager()
{
    if (Thread.joinable()) {
        Stopping = true;
        Post([] {});
        Thread.join();
    }
    for (const std::unique_ptr<Connection>& connection : Connections) {
        if (connection->Client)
            SmsCleanUp(connection->Client);
        IceSetShutdownNegotiation(connection->Ice, False);
        IceCloseConnection(connection->Ice);
    }
    if (Listeners)
        IceFreeListenObjs(ListenerCount, reinterpret_cast<IceListenObj*>(Listeners));
    for (const int end : Wake) {
        if (end >= 0)
            ::close(end);
    }
}

void SessionManager::SaveYourself(bool shutdown)
{
    Post([this, shutdown] {
        ShuttingDown = shutdown;
        for (const std::unique_ptr<Connection>& connection : Connections) {
            if (connection->Client)
                SmsSaveYourself(connection->Client, SmSaveBoth, shutdown ? True : False, SmInteractStyleAny, False);
        }
    });
}

void SessionManager::Die()
{
    Post([this] {
        for (const std::unique_ptr<Connection>& connection : Connections) {
            if (connection->Client)
                SmsDie(connection->Client);
        }
    });
}

void SessionManager::CancelShutdown()
{
    ++CancelCount;
    ShuttingDown = false;
    for (const std::unique_ptr<Connection>& connection : Connections) {
        if (connection->Client)
            SmsShutdownCancelled(connection->Client);
    }
}

void SessionManager::Joining(void* client)
{
    const IceConn ice = SmsGetIceConnection(static_cast<SmsConn>(client));
    for (const std::unique_ptr<Connection>& connection : Connections) {
        if (connection->Ice == ice)
            connection->Client = static_cast<SmsConn>(client);
    }
}

void SessionManager::Leaving(void* client)
{
    for (const std::unique_ptr<Connection>& connection : Connections) {
        if (connection->Client == client) {
            SmsCleanUp(connection->Client);
            connection->Client = nullptr;
            --ClientCount;
        }
    }
}

void SessionManager::Post(std::function<void()> work)
{
    {
        const std::lock_guard guard(Lock);
        Posted.push_back(std::move(work));
    }
    const char byte = 1;
    std::ignore = ::write(Wake[1], &byte, 1);
}

void SessionManager::Serve()
{
    const auto listeners = reinterpret_cast<IceListenObj*>(Listeners);
    while (!Stopping) {
        std::vector<pollfd> watched = {{Wake[0], POLLIN, 0}};
        for (int i = 0; i < ListenerCount; ++i)
            watched.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
        for (const std::unique_ptr<Connection>& connection : Connections)
            watched.push_back({IceConnectionNumber(connection->Ice), POLLIN, 0});
        if (::poll(watched.data(), watched.size(), -1) <= 0)
            continue;

        if (watched[0].revents) {
            std::array<char, 64> bytes{};
            std::ignore = ::read(Wake[0], bytes.data(), bytes.size());
            std::vector<std::function<void()>> work;
            {
                const std::lock_guard guard(Lock);
                work.swap(Posted);
            }
            for (const std::function<void()>& step : work)
                step();
        }
        for (int i = 0; i < ListenerCount; ++i) {
            if (watched[1 + i].revents)
                Accept(i);
        }
        const size_t connectionCount = watched.size() - 1 - ListenerCount;
        std::vector<Connection*> readable;
        for (size_t i = 0; i < connectionCount && i < Connections.size(); ++i) {
            if (watched[1 + ListenerCount + i].revents)
                readable.push_back(Connections[i].get());
        }
        for (Connection* connection : readable)
            Read(*connection);
    }
}

void SessionManager::Accept(int listener)
{
    IceAcceptStatus status = IceAcceptSuccess;
    const IceConn ice = IceAcceptConnection(reinterpret_cast<IceListenObj*>(Listeners)[listener], &status);
    if (ice && status == IceAcceptSuccess)
        Connections.push_back(std::make_unique<Connection>(Connection{ice}));
}

void SessionManager::Read(Connection& connection)
{
    if (IceProcessMessages(connection.Ice, nullptr, nullptr) != IceProcessMessagesIOError)
        return;
    if (connection.Client)
        Leaving(connection.Client);
    IceSetShutdownNegotiation(connection.Ice, False);
    IceCloseConnection(connection.Ice);
    std::erase_if(Connections, [&](const std::unique_ptr<Connection>& each) { return each.get() == &connection; });
}
