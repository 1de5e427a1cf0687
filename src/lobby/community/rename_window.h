#pragma once

#include <string>

#include "common/widgets/window.h"

namespace quorvale {

class AppRoot;

// Spends a rename item on a new name.
class RenameWindow : public Window {
public:
    explicit RenameWindow(AppRoot& hub);

    void showSuccess();

private:
    void onRenameTap(const std::string& name);

    AppRoot& hub_;
};

}  // namespace quorvale
