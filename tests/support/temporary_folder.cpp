/*
 * Makes a uniquely named folder under the system's temporary path, and reads and writes whole
 * files in it as plain bytes.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace quorvale::test {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "quorvale-XXXXXX";
    // mkdtemp writes the final name over the Xs, so `name` is the real path only after this call.
    if (!mkdtemp(name.data())) throw std::runtime_error("can't make " + name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code this overload reports a failed removal without throwing from the
    // destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TemporaryFolder::write(std::string_view name, std::string_view content) const {
    std::ofstream(path_ / name, std::ios::binary) << content;
    return path_ / name;
}

std::string TemporaryFolder::read(std::string_view name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace quorvale::test
