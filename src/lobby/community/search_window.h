#pragma once

#include <string>

#include "common/records.h"
#include "common/widgets/window.h"

namespace quorvale {

class AppRoot;

// The first five players whose names sort at or after a text. A tap on one copies their id.
class SearchWindow : public Window {
public:
    SearchWindow(AppRoot& hub, const std::string& name);

    void close() override;

private:
    void showResults(const platform::Json& records);
    void addResult(std::size_t place, const PlayerRecord& player);

    AppRoot& hub_;
    TextField& note_;
    bool closing_ = false;
};

}  // namespace quorvale
