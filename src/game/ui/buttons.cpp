/*
 * Binds actions to controls together with a tint that darkens on press and lifts on leave or
 * release. Buttons and tap areas share bind_feedback and differ in the handler pair they give it:
 * one pair tints the element itself, the other tints what covered_control finds for it. The
 * handlers are plain functions, so the unbind functions can name the same ones again.
 */
#include "game/ui/buttons.h"

#include "game/core/game_root.h"

namespace ui {
namespace {

using stage::On;

constexpr double pressed = 0.8;
constexpr double normal = 1;

// Accepts null, which covered_control returns for an area without a counterpart; such an area
// still works but shows no feedback.
void set_brightness(stage::Element* element, double brightness) {
    if (element != nullptr) element->set_tint(stage::Tint::brightness(brightness));
}

void btn_action_on(GameRoot&, const stage::Event& event) {
    set_brightness(&event.current, pressed);
}

void btn_action_off(GameRoot&, const stage::Event& event) {
    set_brightness(&event.current, normal);
}

// The control that a tap area covers is its sibling, or the whole row that both lie in.
struct Counterpart {
    std::string_view area;
    std::string_view control;
};

constexpr std::string_view whole_row;
constexpr std::string_view quantity_area = "btn_tapable_m";

// Names are compared whole, so a new tap area needs a row of its own: a press on "btn_right_log"
// darkens its sibling "btn_right" only because it is listed.
constexpr Counterpart counterparts[] = {
    {"btn_right2", "btn_right"},
    {"btn_left2", "btn_left"},
    {"btn_right3", "btn_right"},
    {"btn_left3", "btn_left"},
    {"btn_right_log", "btn_right"},
    {"btn_left_log", "btn_left"},
    {"btn_next2", "btn_next"},
    {"btn_prev2", "btn_prev"},
    {"btn_tapable", "cb"},
    {"btn_tapable_b", "cb"},
    {"btn_tapable_additem", whole_row},
    {"btn_tapable_r", whole_row},
    {"btn_tapable_up_e", "btn_up"},
    {"btn_tapable_down_e", "btn_down"},
    {"btn_tapable_up_h", "btn_up"},
    {"btn_tapable_down_h", "btn_down"},
};

stage::Element* covered_control(const GameRoot& g, stage::Element& area) {
    stage::Element* panel = area.parent();
    if (panel == nullptr) return nullptr;
    // This area has no row in the table because its control changes: now_updown_stat decides at
    // the moment of the event which arrow it stands for.
    if (area.name() == quantity_area) return &(*panel)[g.g_object.now_updown_stat ? "btn_up" : "btn_down"];
    for (const Counterpart& entry : counterparts) {
        if (entry.area == area.name()) return entry.control == whole_row ? panel : &(*panel)[entry.control];
    }
    return nullptr;
}

void btn_action_on2(GameRoot& g, const stage::Event& event) {
    set_brightness(covered_control(g, event.current), pressed);
}

void btn_action_off2(GameRoot& g, const stage::Event& event) {
    stage::Element& area = event.current;
    if (area.name() != quantity_area) return set_brightness(covered_control(g, area), normal);

    // The tap may have turned the arrow round, so the one that was darkened is not always the one showing.
    for (const char* arrow : {"btn_up", "btn_down"}) set_brightness(&(*area.parent())[arrow], normal);
}

// Leave lifts the tint as well as release, since a finger that slides off the element would
// otherwise leave it dark.
void bind_feedback(GameRoot& g, stage::Element& element, Handler on, Handler off) {
    core::bind(g, element, on, On::press);
    core::bind(g, element, off, On::leave);
    core::bind(g, element, off, On::release);
}

}  // namespace

void bind_button(GameRoot& g, stage::Element& button, Handler action) {
    core::bind(g, button, action);
    bind_press_tint(g, button);
}

void unbind_button(stage::Element& button, Handler action) {
    core::unbind(button, action);
}

void bind_tap_area(GameRoot& g, stage::Element& area, Handler action) {
    core::bind(g, area, action);
    bind_tap_area_tint(g, area);
}

void bind_tap_area_tint(GameRoot& g, stage::Element& area) {
    bind_feedback(g, area, btn_action_on2, btn_action_off2);
}

void unbind_tap_area(stage::Element& area, Handler action) {
    core::unbind(area, action);
    core::unbind(area, btn_action_on2, On::press);  // the release stays, to lift a tint that is on now
}

void bind_press_tint(GameRoot& g, stage::Element& button) {
    bind_feedback(g, button, btn_action_on, btn_action_off);
}

// Removes exactly the three bindings that bind_feedback made for a button; keep the two in step.
void unbind_press_tint(stage::Element& button) {
    core::unbind(button, btn_action_on, On::press);
    core::unbind(button, btn_action_off, On::leave);
    core::unbind(button, btn_action_off, On::release);
}

}  // namespace ui
