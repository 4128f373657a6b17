#pragma once

#include <cstdint>
#include <string>

/// A drive that is full, or nearly, for the writes that no seam of ours sees, such as a library's own.
namespace test {

/// A small file system mounted on `folder` for the life of this object: a drive of its own that the test can fill.
/// It is mounted in a mount namespace of the test's own thread, so nothing else on the machine sees it, and it goes
/// when the test program ends, however it ends. Only where the tests may mount (as root); a test without it skips.
class SmallDrive {
public:
    /// Makes the folder where it is missing. `bytes` is rounded up to whole pages.
    SmallDrive(const std::string& folder, std::int64_t bytes);
    SmallDrive(const SmallDrive&) = delete;
    SmallDrive& operator=(const SmallDrive&) = delete;
    ~SmallDrive();

    bool mounted() const { return mounted_; }
    /// Why it could not be mounted.
    const std::string& failure() const { return failure_; }
    /// Fills the drive with a file of its own until no more than `free` bytes are left.
    void fill(std::int64_t free = 0);
    /// Removes what fill() put there.
    void empty();
    /// The bytes that a file can still take.
    std::int64_t freeBytes() const;

private:
    std::string folder_;
    std::string failure_;
    bool mounted_ = false;
};

}  // namespace test
