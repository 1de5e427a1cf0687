/*
 * Starts the server program and waits for its first line of output, which has to name the address
 * that it listens on.
 */
#include "support/server_process.h"

#include <stdexcept>

namespace quorvale::test {

namespace {

std::vector<std::string> argumentsFor(const std::filesystem::path& data_folder, std::uint16_t port,
                                      std::vector<std::string> options) {
    options.insert(options.begin(), {"--data", data_folder, "--port", std::to_string(port)});
    return options;
}

}  // namespace

ServerProcess::ServerProcess(const std::filesystem::path& data_folder, std::uint16_t port,
                             std::vector<std::string> options)
    : ChildProcess("quorvale-server", argumentsFor(data_folder, port, std::move(options))) {
    constexpr std::string_view kReady = "Listening on ";
    const std::string line = readLine();
    // Any other first line becomes the exception's text.
    if (!line.starts_with(kReady)) throw std::runtime_error(line);
    url_ = line.substr(kReady.size());
}

std::uint16_t ServerProcess::port() const {
    return static_cast<std::uint16_t>(std::stoi(url_.substr(url_.rfind(':') + 1)));
}

}  // namespace quorvale::test
