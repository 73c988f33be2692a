#pragma once

#include "tutorial/engine/tutorial.hpp"

namespace qb {

class TasksWindow;

/// The deliver button of the first order in the orders window.
class TutorialSercherFirstTaskCompleteButton : public TutorialSercher {
public:
    Ref<Node> Serch() override;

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

} // namespace qb
