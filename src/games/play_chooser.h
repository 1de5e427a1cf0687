#pragma once

#include "shell/app_root.h"

namespace quorvale {

// Behind the main screen's play button: a run alone, or a duel.
class PlayChooser : public Window {
public:
    explicit PlayChooser(AppRoot& hub);
};

// Shown for as long as the server looks for an opponent.
class MatchSearchPanel : public Window {
public:
    explicit MatchSearchPanel(AppRoot& hub);
};

}  // namespace quorvale
