#pragma once

#include "unixsocket.h"

#include <QByteArray>

#include <atomic>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace vemiro::testing
{

// An X server resetting as a client connects, as one started without -noreset does when its
// last client leaves at that moment. The client, before writing its first request, waits until
// the connection may be written; the server, resetting, closes it just then: the write fails
// (EPIPE, and SIGPIPE unless the client kept it off). The stand-in makes that happen every time:
// it shuts each connection for reading as it comes, which leaves it writable for the client's wait
// and makes the write fail as the close would. The client connects, reads its authorisation
// (XAUTHORITY), then writes: given authority() as XAUTHORITY, a named pipe, it reads the pipe to
// its end only once its connection is shut.
// The server takes a display number free in the abstract namespace, which clients try first, so
// it makes no file outside `folder`.
class ResettingXServer
{
public:
    explicit ResettingXServer(const QByteArray& folder) : pipe(folder + "/Xauthority")
    {
        if (::mkfifo(pipe.constData(), 0600) != 0)
            return;
        // Far from the numbers of real servers and from those the other tests take for silent.
        for (int number = 899; number > 800 && !socket; --number) {
            auto candidate = std::make_unique<UnixSocket>(
                QByteArray(1, '\0') + "/tmp/.X11-unix/X" + QByteArray::number(number), true);
            if (!candidate->ready())
                continue;
            socket = std::move(candidate);
            name = ':' + QByteArray::number(number);
        }
        if (!socket || ::fcntl(socket->handle(), F_SETFL, O_NONBLOCK) != 0) {
            socket.reset();
            return;
        }
        server = std::thread([this] { serve(); });
    }
    ~ResettingXServer()
    {
        stopping = true;
        if (server.joinable())
            server.join();
    }
    ResettingXServer(const ResettingXServer&) = delete;
    ResettingXServer& operator=(const ResettingXServer&) = delete;

    bool ready() const { return socket != nullptr; }
    QByteArray display() const { return name; }
    QByteArray authority() const { return pipe; }

private:
    // Shuts every connection waiting to be accepted for reading, keeping it open: closed, it
    // would tell the client's wait that it is gone.
    void shutConnections()
    {
        int connection;
        while ((connection = ::accept4(socket->handle(), nullptr, nullptr, SOCK_CLOEXEC)) >= 0) {
            ::shutdown(connection, SHUT_RD);
            connections.push_back(connection);
        }
    }
    void serve()
    {
        while (!stopping) {
            pollfd waiting{socket->handle(), POLLIN, 0};
            ::poll(&waiting, 1, 10);
            shutConnections();
            // Opening the pipe succeeds only where a client is waiting to read it, which it does
            // once connected: its connection is shut before the pipe's end reaches it.
            const int writer = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) {
                shutConnections();
                ::close(writer);
            }
        }
        for (const int connection : connections)
            ::close(connection);
    }

    QByteArray pipe;
    std::unique_ptr<UnixSocket> socket;
    QByteArray name;
    std::vector<int> connections; // shut, closed as the server ends
    std::atomic<bool> stopping = false;
    std::thread server;
};

} // namespace vemiro::testing
