#pragma once

#include "board/model/module_types.hpp"
#include "tutorial/engine/tutorial.hpp"
#include "tutorial/engine/tutorial_contracts.hpp"

namespace qb {

class SelectRoomWindow;
class TasksWindow;

/// The deliver button of the first order in the orders window, which uses the items of the first ready order.
class TutorialSercherFirstTaskCompleteButton : public TutorialSercher, public ITutorialItemUser {
public:
    Ref<Node> Serch() override;
    std::vector<GIKey> UsedKeys() const override;

private:
    Ref<TasksWindow> window;

    DESCRIBE(TutorialSercherFirstTaskCompleteButton, (TutorialSercher), window)
};

/// The marker of a room object's order.
class TutorialSercherCompletedTaskBord : public TutorialSercher {
public:
    Ref<Node> Serch() override;

private:
    std::string certainRoomObj;

    DESCRIBE(TutorialSercherCompletedTaskBord, (TutorialSercher), certainRoomObj)
};

/// The first board item in a bubble, kept while it lives.
class TutorialSercherBubble : public TutorialSercher {
public:
    Ref<Node> Serch() override;

private:
    Ref<Node> foundItem;

    DESCRIBE(TutorialSercherBubble, (TutorialSercher))
};

/// The main button of the first room card that is being played.
class TutorialSercherOpenRoomButton : public TutorialSercher {
public:
    Ref<Node> Serch() override;

private:
    Ref<SelectRoomWindow> window;

    DESCRIBE(TutorialSercherOpenRoomButton, (TutorialSercher), window)
};

/// The first booster on the board.
class TutorialSercherBooster : public TutorialSercher {
public:
    Ref<Node> Serch() override;

    DESCRIBE(TutorialSercherBooster, (TutorialSercher))
};

/// The first chest in an allowed state. Every chest it looks at becomes free to finish opening.
class TutorialSercherChest : public TutorialSercher {
public:
    Ref<Node> Serch() override;

    bool AllowClosed() const { return allowClosed; }
    bool AllowOpening() const { return allowOpening; }
    bool AllowOpened() const { return allowOpened; }
    Ref<TutorialSercherChest> SetAllow(bool closed, bool opening, bool opened);

private:
    bool allowClosed = true;
    bool allowOpening = true;
    bool allowOpened = true;

    DESCRIBE(TutorialSercherChest, (TutorialSercher), allowClosed, allowOpening, allowOpened)
};

/// The first board item with a module of a kind: on the live item, in its type, or in its saved data.
class TutorialSercherGIWithModule : public TutorialSercher {
public:
    Ref<Node> Serch() override;

private:
    GIModuleType moduleType = GIModuleType::Merge;
    bool checkBox = true;
    bool checkConfig = false;
    bool checkData = false;

    DESCRIBE(TutorialSercherGIWithModule, (TutorialSercher), moduleType, checkBox, checkConfig, checkData)
};

} // namespace qb
