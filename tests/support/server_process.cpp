#include "support/server_process.h"

#include <stdexcept>

namespace quorvale::test {

ServerProcess::ServerProcess(const std::filesystem::path& data_folder, std::uint16_t port)
    : ChildProcess("quorvale-server", {"--data", data_folder, "--port", std::to_string(port)}) {
    constexpr std::string_view kReady = "Listening on ";
    const std::string line = readLine();
    if (!line.starts_with(kReady)) throw std::runtime_error(line);
    url_ = line.substr(kReady.size());
}

std::uint16_t ServerProcess::port() const {
    return static_cast<std::uint16_t>(std::stoi(url_.substr(url_.rfind(':') + 1)));
}

}  // namespace quorvale::test
