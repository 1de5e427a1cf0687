/*
 * Stores each named object as one JSON file: a read parses the whole file, and a write finishes a
 * draft beside it, which then takes over the name in one step.
 */
#include "platform/device/file_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/device/files.h"
#include "platform/json.h"
#include "platform/log.h"

namespace quorvale::platform {
namespace {

// One call may take fewer bytes than it is offered, so the loop goes on with the rest.
bool writeDurably(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
        if (written < 0) return false;
        bytes.remove_prefix(written);
    }
    return ::fsync(file.get()) == 0;
}

}  // namespace

Json FileStore::read(std::string_view name) {
    const std::string path = fileOf(name);
    const std::ifstream file(path, std::ios::binary);
    if (!file) return Json::object();

    std::ostringstream content;
    content << file.rdbuf();
    if (auto object = parseJson(content.str()); object && object->is_object()) return std::move(*object);

    // Valid JSON that is no object, such as an array, ends here too. An earlier ".corrupt" file of
    // this name is replaced.
    logWarning(path, " is damaged and is set aside");
    std::rename(path.c_str(), concat(path, ".corrupt").c_str());
    return Json::object();
}

bool FileStore::write(std::string_view name, const Json& object) {
    const Descriptor folder = openPrivateFolder(folder_);
    const std::string path = fileOf(name);
    // In the same folder, so that the rename stays within one file system. mkostemp fills in the
    // X's, and the rename and unlink below rely on that final name.
    std::string draft = path + ".XXXXXX";
    const Descriptor file(::mkostemp(draft.data(), O_CLOEXEC));  // Readable by its owner only.
    // The draft is synced before the rename; otherwise a crash could leave the name on incomplete
    // content.
    if (file && writeDurably(file, writeJson(object)) && std::rename(draft.c_str(), path.c_str()) == 0) {
        ::fsync(folder.get());
        return true;
    }
    logWarning("can't write ", path, ": ", std::strerror(errno));
    if (file) ::unlink(draft.c_str());
    return false;
}

std::filesystem::path FileStore::fileOf(std::string_view name) const {
    return folder_ / concat(percentEncode(name), ".json");
}

}  // namespace quorvale::platform
