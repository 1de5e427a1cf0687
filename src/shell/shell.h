#pragma once

#include "platform/backend/backend.h"
#include "platform/backend/cloud.h"
#include "platform/backend/social.h"
#include "shell/intake.h"
#include "shell/lobby_connections.h"
#include "shell/record_loader.h"
#include "shell/screens.h"
#include "shell/sign_in.h"
#include "shell/task_service.h"

namespace quorvale {

class FirstTimeTutorial;
class LoadingOverlay;
class LoginScreen;
class RoomTable;
class TopBar;

// The workings of the hub, which reach each other through AppRoot::shell() once all of them are built.
struct Shell {
    Shell(AppRoot& hub, platform::Backend& backend);

    platform::Social social;
    platform::Cloud cloud;

    TopBar& top_bar;
    // Holds the next five, from the bottom up, and shows only on the main screen.
    Node& main_overlays;
    FirstTimeTutorial& tutorial;
    Node& logging_in_overlay;
    LoadingOverlay& loading_overlay;
    RoomTable& room_table;
    LoginScreen& login_screen;

    Screens screens;
    SignIn sign_in;
    RecordLoader record_loader;
    TaskService tasks;
    LobbyConnections lobby;
    Intake intake;
};

}  // namespace quorvale
