#pragma once

#include <filesystem>
#include <utility>

#include "platform/device/local_store.h"

namespace quorvale::platform {

// A JSON file for each name, in a folder that is made at the first write. A corrupt file gets the ending ".corrupt".
class FileStore : public LocalStore {
public:
    explicit FileStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

    Json read(std::string_view name) override;
    bool write(std::string_view name, const Json& object) override;

private:
    std::filesystem::path fileOf(std::string_view name) const;

    std::filesystem::path folder_;
};

}  // namespace quorvale::platform
