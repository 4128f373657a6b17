#pragma once

#include <string>

namespace hub {

/// Makes sure that only one main program works on an installation. The first holds a lock on a named pipe, through
/// which a later one asks it to come to the front. The lock goes with the process, however that ends.
class SingleInstance {
public:
    explicit SingleInstance(const std::string& vvorDirectory);
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    ~SingleInstance();

    /// When this is false, the running program has been called.
    bool isFirst() const { return first_; }
    /// Becomes readable when a later start calls; -1 in a folder that can hold no pipe.
    int descriptor() const { return descriptor_; }
    void takeCalls() const;

private:
    std::string path_;
    int descriptor_ = -1;
    bool first_ = true;
};

}  // namespace hub
