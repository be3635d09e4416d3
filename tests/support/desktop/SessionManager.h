#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A session manager as the desktops have one, speaking the X session management protocol to the programs that find
// it in SESSION_MANAGER. It works on a thread of its own, so that a program may talk to it while the test waits, and
// lets every program ask its user.
class SessionManager {
public:
    SessionManager();
    ~SessionManager();

    // Empty when it could not listen, and then the reason.
    const std::string& Trouble() const { return Trouble_; }
    // For the programs: "SESSION_MANAGER=...".
    std::string Variable() const { return "SESSION_MANAGER=" + Address; }

    int Clients() const { return ClientCount; }
    // Asks every program to keep what its user entered: for a logout when `shutdown`, else for a saving of the
    // session, which goes on.
    void SaveYourself(bool shutdown);
    // How many programs have said that they are done, and how many of them cancelled the logout.
    int SavesDone() const { return DoneCount; }
    int Cancels() const { return CancelCount; }
    // The last word of a logout: every program is to end now.
    void Die();

private:
    friend struct SessionManagerCalls;
    struct Connection;

    void Serve();
    void Post(std::function<void()> work);
    void Accept(int listener);
    void Read(Connection& connection);
    // Of an SmsConn, of the library, which the header does not name.
    void Joining(void* client);
    void Leaving(void* client);
    void CancelShutdown();

    std::string Trouble_;
    std::string Address;
    int ListenerCount = 0;
    void** Listeners = nullptr; // IceListenObj, of the ICE library, which the header does not name.
    std::vector<std::unique_ptr<Connection>> Connections;

    std::mutex Lock;
    std::vector<std::function<void()>> Posted;
    int Wake[2] = {-1, -1};
    std::atomic<bool> Stopping = false;
    std::atomic<int> ClientCount = 0;
    std::atomic<int> DoneCount = 0;
    std::atomic<int> CancelCount = 0;
    bool ShuttingDown = false; // On the manager's thread.
    std::thread Thread;
};
