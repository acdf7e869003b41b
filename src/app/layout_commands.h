#pragma once

#include "app/menu_table.h"

namespace grocella {

class Application;
class MainView;

// Save Layout 1/2, Retrieve Layout 1/2 and Show Layout Status of the View menu. A saved
// layout takes the windows' places from the main window; a retrieved one is handed back to it.
class LayoutCommands {
public:
    LayoutCommands(Application& app, MainView& view);

    // Writes the windows' layout to layout file n (1 or 2).
    void save(int n);
    // Reads layout file n (1 or 2) and puts the windows there.
    void retrieve(int n);
    // The hint naming the layout last retrieved and the one last saved.
    void showStatus();

private:
    Application& m_app;
    MainView& m_view;
};

} // namespace grocella
