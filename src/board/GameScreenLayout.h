#pragma once

#include <array>
#include <string_view>

namespace Quillaby
{

// A rectangle in window pixels, origin at the top-left corner, y down.
struct ScreenRect
{
    float X = 0;
    float Y = 0;
    float W = 0;
    float H = 0;

    float Right() const { return X + W; }
    float Bottom() const { return Y + H; }
    bool Overlaps(const ScreenRect& o) const
    {
        return X < o.Right() && o.X < Right() && Y < o.Bottom() && o.Y < Bottom();
    }
    bool Contains(const ScreenRect& o) const
    {
        return o.X >= X && o.Y >= Y && o.Right() <= Right() && o.Bottom() <= Bottom();
    }
};

// Where every part of the game screen stands in a window: the HUD on top in a
// portrait window and in a column on the left in a landscape one, the board
// as large as fits the rest (centred, whole cells), the powerup bar under it.
// A pure function of the window and the board's size, so it is laid out anew
// on every resize and can be printed and tested without a window.
struct GameScreenLayout
{
    // The HUD is drawn at this many window pixels per unit of the HUD's
    // 1080-unit-wide design.
    float HudScale = 1;
    bool Landscape = false;
    // The cells' outer edge.
    ScreenRect Board;
    float CellSize = 0;
    ScreenRect ScorePanel;
    ScreenRect MovesBanner;
    ScreenRect GoalPanel;
    ScreenRect LevelLabel;
    ScreenRect PowerupBar;
    ScreenRect PauseButton;
    ScreenRect ExitButton;
    ScreenRect LivesCounter;
    ScreenRect CoinsCounter;

    struct Part
    {
        std::string_view Name;
        ScreenRect GameScreenLayout::*Rect;
    };
    // Every rectangle by its name, the board first.
    static constexpr std::array<Part, 10> Parts{{
        {"board", &GameScreenLayout::Board},
        {"score_panel", &GameScreenLayout::ScorePanel},
        {"moves_banner", &GameScreenLayout::MovesBanner},
        {"goal_panel", &GameScreenLayout::GoalPanel},
        {"level_label", &GameScreenLayout::LevelLabel},
        {"powerup_bar", &GameScreenLayout::PowerupBar},
        {"pause_button", &GameScreenLayout::PauseButton},
        {"exit_button", &GameScreenLayout::ExitButton},
        {"lives_counter", &GameScreenLayout::LivesCounter},
        {"coins_counter", &GameScreenLayout::CoinsCounter},
    }};

    // `largestCell` caps the cell's size in pixels (0: no cap). A window
    // without pixels lays out nothing, a board without cells only the HUD.
    static GameScreenLayout For(int windowWidth, int windowHeight, int columns, int rows,
                                float largestCell = 0);
};

} // namespace Quillaby
