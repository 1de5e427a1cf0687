#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/message_args.h"
#include "platform/log.h"
#include "platform/owner.h"

namespace quorvale {

// A message that a router handles: the envelope's words and the type, and one kArgLetter per argument.
struct RouteShape {
    std::vector<std::string> words;
    std::string args;
};

// The one dispatcher of a connection, on either side of the wire. A handler takes the `Sender` (the server passes the
// room's member, the game passes nothing) and then the arguments, which are read as its parameter types say: see
// message_args.h. A message whose arguments don't fit is logged and dropped here, so it is never half applied.
template <typename... Sender>
class Router {
public:
    // routes.on(msg::kChat, *this, [this](const std::string& html) { ... });
    template <typename Handler>
    requires(!std::is_member_function_pointer_v<Handler>) void on(std::string_view type, const platform::Owner& owner,
                                                                  Handler handler) {
        addLambda(type, owner, std::move(handler), &Handler::operator());
    }

    // routes.on(msg::kChat, *this, &Chat::showLine);
    template <typename Object, typename Class, typename... Params>
    void on(std::string_view type, Object& object, void (Class::*method)(Sender..., Params...)) {
        add<Params...>(type, object, std::bind_front(method, &object));
    }

    // The router of a message type whose first argument names a sub-command; its handlers read the remaining ones.
    Router& envelope(std::string_view type) {
        std::unique_ptr<Router>& inner = envelopes_[std::string(type)];
        if (!inner) inner = std::make_unique<Router>();
        return *inner;
    }

    // Runs the type's handlers in the order of their registration. Returns whether any took the message.
    bool dispatch(Sender... sender, const platform::Message& message) {
        if (const auto inner = envelopes_.find(message.type); inner != envelopes_.end()) {
            platform::Message content;
            if (readArg(message, 0, content.type)) {
                content.args.assign(message.args.begin() + 1, message.args.end());
                return inner->second->dispatch(sender..., content);
            }
        }
        bool taken = false;
        if (const auto found = routes_.find(message.type); found != routes_.end()) {
            // A copy, since a handler may register others.
            for (const auto& route : Routes(found->second)) {
                if (route->lifetime.alive() && route->run(sender..., message)) taken = true;
            }
        }
        if (!taken) platform::logDetail("dropped \"", message.type, "\": no handler takes it with these arguments");
        return taken;
    }

    std::vector<RouteShape> shapes() const {
        std::vector<RouteShape> all;
        for (const auto& [type, routes] : routes_) {
            for (const auto& route : routes) all.push_back({{type}, route->args});
        }
        for (const auto& [type, inner] : envelopes_) {
            for (RouteShape& shape : inner->shapes()) {
                shape.words.insert(shape.words.begin(), type);
                all.push_back(std::move(shape));
            }
        }
        return all;
    }

protected:
    template <typename... Params, typename Handler>
    void add(std::string_view type, const platform::Owner& owner, Handler handler) {
        auto run = [handler = std::move(handler)](Sender... sender, const platform::Message& message) {
            return applyArgs<Params...>(message, [&](auto&&... args) { handler(sender..., std::move(args)...); });
        };
        insert(type, {owner.lifetime(), std::move(run), {kArgLetter<std::remove_cvref_t<Params>>...}});
    }

private:
    struct Route {
        platform::Lifetime lifetime;
        std::function<bool(Sender..., const platform::Message&)> run;
        std::string args;
    };
    using Routes = std::vector<std::shared_ptr<const Route>>;

    template <typename Lambda, typename... Params>
    void addLambda(std::string_view type, const platform::Owner& owner, Lambda handler,
                   void (Lambda::*)(Sender..., Params...) const) {
        add<Params...>(type, owner, std::move(handler));
    }

    void insert(std::string_view type, Route route) {
        Routes& routes = routes_[std::string(type)];
        std::erase_if(routes, [](const auto& old) { return !old->lifetime.alive(); });
        routes.push_back(std::make_shared<const Route>(std::move(route)));
    }

    std::map<std::string, Routes> routes_;
    std::map<std::string, std::unique_ptr<Router>> envelopes_;
};

}  // namespace quorvale
