#pragma once

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace vemiro::testing
{

// A Unix socket bound at `path` while it lives and, when `listening`, accepting connections as a
// live compositor's does (speaking no protocol); without, it is one a compositor that ended left
// behind. A path beginning with '\0' names the socket in the abstract namespace (no file), where
// the name is exactly as long as given.
class UnixSocket
{
public:
    UnixSocket(const QByteArray& path, bool listening) : fd(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const size_t length = std::min(size_t(path.size()), sizeof(address.sun_path) - 1);
        std::memcpy(address.sun_path, path.constData(), length);
        const bool abstract = path.startsWith('\0');
        const auto size = socklen_t(offsetof(sockaddr_un, sun_path) + length + (abstract ? 0 : 1));
        bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                (!listening || ::listen(fd, 4) == 0);
    }
    ~UnixSocket() { ::close(fd); }
    UnixSocket(const UnixSocket&) = delete;
    UnixSocket& operator=(const UnixSocket&) = delete;
    bool ready() const { return fd >= 0 && bound; }
    int handle() const { return fd; }

private:
    int fd;
    bool bound = false;
};

} // namespace vemiro::testing
