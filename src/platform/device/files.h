#pragma once

#include <filesystem>
#include <utility>

namespace quorvale::platform {

// Owns a file descriptor; false if the call that gave it had failed.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    ~Descriptor();

    int get() const { return number_; }
    explicit operator bool() const { return number_ >= 0; }

private:
    int number_;
};

// Makes it, if need be, for its owner alone.
Descriptor openPrivateFolder(const std::filesystem::path& folder);

}  // namespace quorvale::platform
