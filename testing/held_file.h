#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace test {

/// How another program claims a file.
enum class Hold {
    /// A lock of the whole file (flock), as the suite's own writers take.
    WholeFile,
    /// A lock of the records from the start to the end (lockf), as an office program holds a file that it has open.
    Records,
    /// A lock of the first byte only (fcntl).
    FirstRecord,
};

inline const char* nameOf(Hold hold) {
    switch (hold) {
        case Hold::WholeFile:
            return "WholeFile";
        case Hold::Records:
            return "Records";
        case Hold::FirstRecord:
            break;
    }
    return "FirstRecord";
}

/// Another process that holds an existing file in the given way while this lives.
class HeldFile {
public:
    HeldFile(const std::string& path, Hold hold) {
        int ready[2];
        if (pipe2(release_, O_CLOEXEC) != 0 || pipe2(ready, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        child_ = fork();
        if (child_ == 0) {
            // Only calls that are safe in the child of a process with threads.
            ::close(release_[1]);
            const int file = ::open(path.c_str(), O_RDWR);
            bool held = file >= 0;
            if (held && hold == Hold::WholeFile) held = ::flock(file, LOCK_EX | LOCK_NB) == 0;
            if (held && hold == Hold::Records) held = ::lockf(file, F_TLOCK, 0) == 0;
            if (held && hold == Hold::FirstRecord) {
                struct flock first {};
                first.l_type = F_WRLCK;
                first.l_whence = SEEK_SET;
                first.l_len = 1;
                held = ::fcntl(file, F_SETLK, &first) == 0;
            }
            const char answer = held ? 'y' : 'n';
            if (::write(ready[1], &answer, 1) != 1) _exit(1);
            char ignored;
            while (::read(release_[0], &ignored, 1) > 0) {
            }
            _exit(0);
        }
        ::close(ready[1]);
        ::close(release_[0]);
        char answer = 'n';
        const bool told = ::read(ready[0], &answer, 1) == 1;
        ::close(ready[0]);
        if (!told || answer != 'y') {
            release();
            throw std::runtime_error("cannot hold " + path);
        }
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    ~HeldFile() { release(); }

    /// The other process lets the file go and ends.
    void release() {
        if (child_ <= 0) return;
        ::close(release_[1]);
        int status = 0;
        ::waitpid(child_, &status, 0);
        child_ = -1;
    }

private:
    int release_[2] = {-1, -1};
    pid_t child_ = -1;
};

}  // namespace test
