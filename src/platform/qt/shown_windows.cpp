/*
 * Asks the X server, over a connection opened anew for each call, which windows belong to this
 * program and where their frames lie. Candidates come from the window manager's list or else from
 * the root's children; those whose class matches the application's name are then measured. Each
 * question waits for its reply, and a missing reply counts as nothing known: an empty list, an
 * empty class or no frame. A window that closes in the meantime therefore just drops out.
 */
#include "platform/qt/shown_windows.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quorvale::platform {
namespace {

// Replies from xcb are allocated with malloc, so they must go back through free and not delete.
struct Free {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, Free>;

// Needed after a failed connect too, since xcb_connect returns an object even then.
struct Closer {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

// The class that the window system gives every window of this program: its name, with a capital letter or without.
bool isOwnClass(std::string_view name) {
    const std::string own = QCoreApplication::applicationName().toStdString();
    // The sizes must be compared first, as std::equal would otherwise read past the end of a
    // shorter `own`.
    return name.size() == own.size() && std::equal(name.begin(), name.end(), own.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// The 1 asks for an atom only if it exists already. Otherwise the answer is XCB_ATOM_NONE, which
// propertyOf takes for a property that isn't there.
xcb_atom_t atomOf(xcb_connection_t* connection, std::string_view name) {
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, std::uint16_t(name.size()), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

Reply<xcb_get_property_reply_t> propertyOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                           xcb_atom_t type) {
    // Far more than any of the properties that are read here holds.
    constexpr std::uint32_t kMostWords = 4096;
    if (property == XCB_ATOM_NONE) return nullptr;
    // The length counts words of 32 bits, so up to 16 KiB is read, or 4096 window ids.
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, kMostWords), nullptr));
    // A property that is missing has the type none, and one of another type comes back without its
    // value, so both end here.
    if (!reply || reply->type != type) return nullptr;
    return reply;
}

template <typename Word>
std::vector<Word> wordsOf(const xcb_get_property_reply_t* reply) {
    // The format is the number of bits in an item, while the value's length is in bytes: 16 bytes
    // of format 32 make four words.
    if (!reply || reply->format != 8 * sizeof(Word)) return {};
    const auto* words = static_cast<const Word*>(xcb_get_property_value(reply));
    return std::vector<Word>(words, words + xcb_get_property_value_length(reply) / int(sizeof(Word)));
}

// Its second part, after the instance's name.
std::string classOf(xcb_connection_t* connection, xcb_window_t window) {
    const auto reply = propertyOf(connection, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
    if (!reply || reply->format != 8) return "";
    // Two strings, each ended by a zero byte: "one\0Two\0" yields "Two". The view points into the
    // reply, so the result is copied out before that is freed.
    const std::string_view names(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                 std::size_t(xcb_get_property_value_length(reply.get())));
    const std::size_t end = names.find('\0');
    if (end == names.npos) return "";
    const std::string_view rest = names.substr(end + 1);
    return std::string(rest.substr(0, rest.find('\0')));
}

// What lies inside it, grown by the frame that the window manager has drawn around it.
std::optional<Rect> frameOf(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window,
                            xcb_atom_t frame_extents) {
    const Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    // Viewable means that the window and all its ancestors are mapped; one that is unmapped takes
    // up no room on the display.
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) return std::nullopt;
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    // The geometry's own position is relative to the parent, which may be a frame of the window
    // manager's. Translating the window's corner gives its place on the root instead.
    const Reply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr));
    if (!geometry || !origin) return std::nullopt;
    const auto extents = wordsOf<std::uint32_t>(propertyOf(connection, window, frame_extents, XCB_ATOM_CARDINAL).get());
    // Left, right, top and bottom.
    const auto extent = [&extents](std::size_t side) { return extents.size() == 4 ? double(extents[side]) : 0.0; };
    // An inside of 800 by 600 at (105, 130) with extents 5, 5, 30 and 5 gives a frame of 810 by
    // 635 at (100, 100). Without four extents the frame is taken to be the inside itself.
    return Rect{origin->dst_x - extent(0), origin->dst_y - extent(2), geometry->width + extent(0) + extent(1),
                geometry->height + extent(2) + extent(3)};
}

}  // namespace

std::vector<Rect> shownGameWindows() {
    if (QGuiApplication::platformName() != "xcb") return {};
    int screen_number = 0;
    // The null name takes the display from the environment, and the call fills in the number of
    // the default screen there.
    const std::unique_ptr<xcb_connection_t, Closer> connection(xcb_connect(nullptr, &screen_number));
    if (xcb_connection_has_error(connection.get())) return {};
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    // The roots can only be walked one after another, so this steps to the default screen,
    // stopping early if there are fewer.
    for (int i = 0; i < screen_number && screens.rem > 0; ++i) xcb_screen_next(&screens);
    if (screens.rem == 0) return {};
    const xcb_window_t root = screens.data->root;

    // A window manager lists the windows that it manages; without one, the windows of programs lie on the root.
    std::vector<xcb_window_t> windows = wordsOf<xcb_window_t>(
        propertyOf(connection.get(), root, atomOf(connection.get(), "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW).get());
    if (windows.empty()) {
        const Reply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection.get(), xcb_query_tree(connection.get(), root), nullptr));
        if (tree) {
            // The children lie inside the reply, so they are copied while `tree` still holds it.
            const xcb_window_t* children = xcb_query_tree_children(tree.get());
            windows.assign(children, children + xcb_query_tree_children_length(tree.get()));
        }
    }

    const xcb_atom_t frame_extents = atomOf(connection.get(), "_NET_FRAME_EXTENTS");
    std::vector<Rect> frames;
    for (const xcb_window_t window : windows) {
        if (!isOwnClass(classOf(connection.get(), window))) continue;
        if (const auto frame = frameOf(connection.get(), root, window, frame_extents)) frames.push_back(*frame);
    }
    return frames;
}

}  // namespace quorvale::platform
