#pragma once
// A FIFO given to a command as an input. Nobody ever writes to it, so a command
// that opens it would wait for ever; while this object lives, any reader that
// opens it is let go at once with an empty stream, so such a fault shows as a
// failed check instead of a hung test.

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fdutest {

class WaitingFifo {
public:
    explicit WaitingFifo(const QString& path) : path_(path)
    {
        made_ = ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        releaser_ = std::thread([this] {
            const QByteArray name = QFile::encodeName(path_);
            while (!stop_) {
                // Succeeds only while a reader has it open.
                if (const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK); fd >= 0)
                    ::close(fd);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    ~WaitingFifo()
    {
        stop_ = true;
        releaser_.join();
    }
    WaitingFifo(const WaitingFifo&) = delete;
    WaitingFifo& operator=(const WaitingFifo&) = delete;

    bool made() const { return made_; }
    const QString& path() const { return path_; }

private:
    QString path_;
    bool made_ = false;
    std::atomic<bool> stop_{false};
    std::thread releaser_;
};

} // namespace fdutest
