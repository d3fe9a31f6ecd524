/*
 * Tries out the pictures and effects that are named in code, while the content is being loaded. It
 * goes through the pictures folder by folder and then looks up the effects in the set passed in,
 * which must have been loaded by then. The first failure ends the check, so the names after it are
 * not reached.
 */
#include "scenes/content/built_in_assets.h"

#include "engine/render/sprite.h"
#include "scenes/content/effects.h"

namespace Halvik::Vexlings {
namespace {

// Builds each path from the folder and the name, such as aim/dot_inner, and checks a temporary
// sprite for it. Nothing is kept, so the call matters only for what Check does about a bad
// picture.
void CheckPictures(const std::string& folder, std::initializer_list<const char*> names) {
    for (const char* name : names)
        Sprite(folder + "/" + name).Check();
}

} // namespace

void CheckBuiltInAssets(const Effects& effects) {
    CheckPictures("aim", {"dot_inner", "dot_outer"});
    CheckPictures("cards", {"locked"});
    // The folder is part of the path, so effects/glow here and ui/glow below are two pictures that
    // need an entry each.
    CheckPictures("effects", {"glow", "ring", "star", "twinkle"});
    CheckPictures("projectiles", {"fireball", "gust", "spark", "starburst"});
    CheckPictures("props", {"barrel", "skill_drop"});
    CheckPictures("ui", {"back_arrow",
                         "banner",
                         "battle",
                         "button_blue",
                         "button_coral",
                         "button_gold",
                         "button_green",
                         "button_violet",
                         "card_tray",
                         "chest_bronze_closed",
                         "chest_bronze_open",
                         "chest_gold_closed",
                         "chest_gold_open",
                         "chest_silver_closed",
                         "chest_silver_open",
                         "coin",
                         "confetti",
                         "crown",
                         "deck",
                         "edge_marker",
                         "finger",
                         "glow",
                         "head_blue",
                         "head_green",
                         "head_red",
                         "head_rival",
                         "head_yellow",
                         "health_fill",
                         "health_plate",
                         "icon",
                         "joystick_base",
                         "joystick_knob",
                         "logo",
                         "mana_orb",
                         "mana_pip",
                         "mana_socket",
                         "medal",
                         "message_plate",
                         "new_badge",
                         "panel",
                         "panel_parchment",
                         "progress_bar",
                         "progress_fill",
                         "rays",
                         "rope_button_off",
                         "rope_button_on",
                         "shard",
                         "skip_button",
                         "sparkle",
                         "turn_arrow",
                         "turn_plate",
                         "well"});
    // Each part of the wizard is a picture of its own, so a missing face_blink fails here even
    // when face_calm is present.
    CheckPictures("wizard", {"beard",      "beard_trim",  "boot",         "face_blink", "face_calm", "face_dizzy",
                             "face_happy", "face_keen",   "face_shocked", "hair",       "hair_trim", "hand",
                             "hat",        "hat_trim",    "head",         "robe",       "robe_trim", "shield",
                             "sleeve",     "sleeve_trim", "staff",        "staff_glow"});

    // Get throws for a name that has no setup, and the template that it returns is dropped. The
    // emitters' sprites need no check here, since Effects::Load has read them already. Effects
    // such as rubble and barrel_blast can do without an entry, because LoadLevelPlan gets them
    // while the levels load.
    for (const char* name :
         {"burst_fireball", "burst_gust", "burst_spark", "pickup", "trail_fireball", "trail_gust", "trail_spark"})
        effects.Get(name);
}

} // namespace Halvik::Vexlings
