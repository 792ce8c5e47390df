/*
 * Each run asks the inbox component on its own object, if present, for requests.
 */
#include "shell/social/messages/messages_periodic_check.h"

#include "platform/engine/game_object.h"
#include "shell/social/messages/messages_controller.h"

void MessagesPeriodicCheck::RunMethod() {
    if (MessagesController* inbox = Owner().GetComponent<MessagesController>())
        inbox->LoadMessages();
}
