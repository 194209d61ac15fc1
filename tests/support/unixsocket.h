#pragma once

#include <QByteArray>

#include <algorithm>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace vemiro::testing
{

// A Unix socket bound at `path` while it lives and, when `listening`, accepting connections as a
// live compositor's does (speaking no protocol); without, it is one a compositor that ended left
// behind.
class UnixSocket
{
public:
    UnixSocket(const QByteArray& path, bool listening) : fd(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(),
                    std::min(size_t(path.size()), sizeof(address.sun_path) - 1));
        bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                (!listening || ::listen(fd, 4) == 0);
    }
    ~UnixSocket() { ::close(fd); }
    UnixSocket(const UnixSocket&) = delete;
    UnixSocket& operator=(const UnixSocket&) = delete;
    bool ready() const { return fd >= 0 && bound; }

private:
    int fd;
    bool bound = false;
};

} // namespace vemiro::testing
