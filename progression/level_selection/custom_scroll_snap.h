#pragma once
// The paging views of the level pages (horizontal) and the friends' pages (vertical), which
// take pages made after the view started.
#include "platform/engine/game_object.h"
#include "platform/engine/settings.h"
#include "platform/engine/ui/scroll_snap.h"

class CustomHorizontalScrollSnap final : public Engine::HorizontalScrollSnap {
public:
    static void DeclareSettings(Engine::Settings<CustomHorizontalScrollSnap>& s) {
        ScrollSnap::DeclareSettings(s);
    }

    // The page joins the end of the view's pages, keeping its local layout.
    void AddChild(Engine::GameObject& page) { AddPage(page); }
};

class CustomVerticalScrollSnap final : public Engine::VerticalScrollSnap {
public:
    static void DeclareSettings(Engine::Settings<CustomVerticalScrollSnap>& s) {
        ScrollSnap::DeclareSettings(s);
    }

    void AddChild(Engine::GameObject& page) { AddPage(page); }
};
