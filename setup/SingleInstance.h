#pragma once

#include <QLocalServer>

// Keeps a user to one running installer. They meet at a local socket that no other user can reach.
class SingleInstance {
public:
    // False when another installer runs, which then brings its windows to the front. Otherwise this one answers later
    // ones in the same way for as long as it lives.
    [[nodiscard]] bool Claim();

private:
    QLocalServer Server;
};
