/*
 * Binds the strings that scene files use to the component classes of the interface, one call for
 * each class.
 */
#include "platform/engine/ui/register_interface.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/dropdown.h"
#include "platform/engine/ui/fit_in_parent.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/engine/ui/page_turner.h"
#include "platform/engine/ui/raw_image.h"
#include "platform/engine/ui/rect_mask.h"
#include "platform/engine/ui/scroll_snap.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"

namespace Engine {

// The names are written out rather than taken from the classes, so a class can be renamed without
// touching scenes, while a changed string no longer matches the scenes that use it.
void RegisterInterfaceComponents(ComponentRegistry& registry) {
    registry.Register<Canvas>("Canvas");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<RectMask>("RectMask");
    registry.Register<Text>("Text");
    registry.Register<Image>("Image");
    registry.Register<RawImage>("RawImage");
    registry.Register<Button>("Button");
    registry.Register<InputField>("InputField");
    registry.Register<Slider>("Slider");
    registry.Register<Dropdown>("Dropdown");
    registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.Register<GridLayoutGroup>("GridLayoutGroup");
    registry.Register<ScrollSnap>("ScrollSnap");
    // The fixed-direction views share ScrollSnap's settings, Direction included; their
    // constructors only choose its starting value.
    registry.Register<HorizontalScrollSnap>("HorizontalScrollSnap");
    registry.Register<VerticalScrollSnap>("VerticalScrollSnap");
    // Start looks for a Button on the same object, so a scene has to list one beside the
    // PageTurner.
    registry.Register<PageTurner>("PageTurner");
    registry.Register<FitInParent>("FitInParent");
    registry.Register<PageNumberText>("PageNumberText");
}

}  // namespace Engine
