#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/child_process.h"

namespace quorvale::test {

// The real server program on loopback, ready when the constructor returns.
class ServerProcess : public ChildProcess {
public:
    // Port 0 takes any that is free.
    explicit ServerProcess(const std::filesystem::path& data_folder, std::uint16_t port = 0,
                           std::vector<std::string> options = {});

    const std::string& url() const { return url_; }
    std::uint16_t port() const;

private:
    std::string url_;
};

}  // namespace quorvale::test
