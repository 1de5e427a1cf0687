/*
 * Looks files up in the archive linked into the server, which is opened once, on the first call.
 */
#include "server/own_assets.h"

#include "platform/assets.h"

// Laid out by cmake/assets.cmake.
extern "C" const char kServerAssetArchive[];

namespace quorvale::server {

std::optional<std::string_view> ownAsset(std::string_view path) {
    static const platform::AssetArchive kOwn(kServerAssetArchive);
    return kOwn.find(path);
}

}  // namespace quorvale::server
