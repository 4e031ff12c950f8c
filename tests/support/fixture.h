// The one fixture: the real game on the test driver, with the real content and layouts.
// A test has the driver's members at hand: `g`, `dice`, `tap(...)`, `settle()` and the rest.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/playtest/moves.h"

// Before the launch.
class GameTest : public testing::Test, public playtest::Driver {
protected:
    void reach_title() { playtest::reach_title(*this); }
    std::string start_run(ClubId club = 1) { return playtest::start_run(*this, club); }
    std::string read_messages() { return playtest::read_messages(*this); }

    // Sets the player's balance on the game's own server, and the game's figure with it: the server keeps
    // the balance, and the game's figure is only what it was last told.
    void set_points(int points);
};

// On the island, at the command bar of a new run.
class RunTest : public GameTest {
protected:
    void SetUp() override {
        reach_title();
        opening = start_run();
    }

    // The messages that the run opened with, a line each.
    std::string opening;

    // Content is looked up by name, so that a test says what it means.
    ItemId item(std::string_view name) const;
    AnimalId animal(std::string_view name) const;
};

// A script's lines in script notation, without the page breaks: {"何もないようだ。", "*kb"}.
std::vector<std::string> lines_of(const Script& script);
