#pragma once

#include <functional>
#include <string>

// How an exchange with the service ended. The numbers are those that the error boxes show.
enum class Outcome {
    Done = 0,
    NoAddress = 1,
    AdviseTimedOut = 0x4000,
    Busy = 0x4001,
    RequestTimedOut = 0x4002,
    NotInitialized = 0x4003,
    WrongUsage = 0x4004,
    ExecuteTimedOut = 0x4005,
    InvalidParameter = 0x4006,
    OutOfMemory = 0x4008,
    NotProcessed = 0x4009,
    NoService = 0x400A,
    PokeTimedOut = 0x400B,
    NotDelivered = 0x400C,
    Reentered = 0x400D,
    ServiceDied = 0x400E,
    SystemError = 0x400F,
    UnadviseTimedOut = 0x4010,
};

// What a service may say without being asked.
enum class Notice { CriticalError, Disconnected };

// A line to the service that keeps the desktop's program groups. Clients use it one after another, and the service
// remembers between them which group is the active one.
class Conversation {
public:
    using Listener = std::function<void(Notice)>;

    virtual ~Conversation() = default;

    [[nodiscard]] virtual Outcome Open(const Listener& listener) = 0;
    virtual void Close() = 0;

    // `commands` is text in the form of setup/menu/MenuCommand.h.
    [[nodiscard]] virtual Outcome Execute(const std::string& commands) = 0;
    // The item is GroupList or the name of a group. Each line of the reply ends in ReplyLineEnd.
    [[nodiscard]] virtual Outcome Request(const std::string& item, std::string& reply) = 0;
    // Why the last exchange failed, in plain words, where the service can say; otherwise empty.
    virtual std::string Trouble() const { return {}; }

    static constexpr const char* GroupList = "Groups";
    static constexpr const char* ReplyLineEnd = "\r\n";
};
