#pragma once

#include <string>

#include "shell/app_root.h"

namespace quorvale {

// Five pages that point out the main screen to a new player. Hidden until a lobby join shows it.
class FirstTimeTutorial : public Node {
public:
    explicit FirstTimeTutorial(AppRoot& hub);

    // Shows the page where it was left. The name is HTML.
    void greet(const std::string& name);

private:
    void showPage();
    void shadeAround(Rect spot);
    void onUnderstoodTap();

    AppRoot& hub_;
    std::string greeting_;
    std::size_t page_ = 0;
};

}  // namespace quorvale
