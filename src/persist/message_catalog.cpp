// The list of messages, grouped by where they are shown.
#include "persist/message_catalog.h"

namespace mizuto::persist {

namespace {

// Adjacent literals join with nothing between them, so a long message depends on the space before
// each closing quote, and the escaped quotes are part of the text. Fragments such as "selected.",
// "HALL OF" and ") isn't in your Layouts directory." are separate entries, each matched as a whole
// key. One text appears twice, under themes and under saved games, so the number of entries is
// larger than the number of distinct texts.
constexpr std::string_view kMessages[] = {
    // Start-up splash and the start screen's strip.
    "Reading options...",
    "Loading menus...",
    "Reading high scores...",
    "Translating interface...",
    "Starting Mizuto Devozidu...",
    "Select a game...",
    "DirectX Options",
    "Launch Solitaire",
    "Launch Rivers",
    "Launch Memory",
    "Launch Clicks",
    "Launch Slider",
    "Launch Hashira",
    "Launch Kumika",
    // Game flow and the caption's game type.
    "If you want to change the game mode, you'll have to restart your game. Do you wish to "
    "continue ?",
    "Specific Board started. Random Seed #",
    "New game started.",
    "Game restarted.",
    "Devozidu Rivers started.",
    "Devozidu Memory started.",
    "Devozidu Clicks started.",
    "Devozidu Slider started.",
    "Devozidu Hashira started.",
    "Kumika started.",
    "GAME OVER -- Final Score :",
    "No more moves. Do you want to give up ? (If you reply Yes and made a good score, you'll "
    "enter the hall of fame. If you reply No, the game will go back one move)",
    "Layout",
    "selected.",
    "Cannot read the layout file",
    "You are trying to play a layout intended for use with",
    "Please upgrade Mizuto at",
    "DirectX initialization failed.",
    "Please check your drivers and resolution settings.",
    "Try to launch the \"Reset Options\" version of Mizuto Devozidu",
    "The recommended resolution is 800x600 or 1024x768 with 65536 colors or true colors (16-bit "
    "or 32-bit color depth). You can use the fullscreen option in the DirectX settings to choose "
    "the resolution.",
    "Rivers (Easy)",
    "Rivers (Hard)",
    "Memory (Easy)",
    "Memory (Hard)",
    "Clicks (Easy)",
    "Clicks (Normal)",
    "Clicks (Hard)",
    "Slider (Easy)",
    "Slider (Hard)",
    "Hashira (Easy)",
    "Hashira (Normal)",
    "Hashira (Hard)",
    "Kumika (Easy)",
    "Kumika (Hard)",
    // Solitaire: deals, shuffles, the end.
    "This layout cannot be solved. The tiles were dealt at random.",
    "Places left empty on this layout:",
    "Tiles shuffled. 40 seconds penalty.",
    "Tiles shuffled.",
    "new moves found.",
    "Tiles shuffled. 1 new move found.",
    "No moves found. Try to press Back a few times.",
    "SORRY, NO MORE MOVES !!",
    "Your final time is",
    // Status bar labels.
    "Tiles",
    "Free Tiles",
    "Needed",
    "Moves left",
    "Time",
    "Status",
    // Toolbar captions, and the Exit button's caption during a game.
    "New",
    "Back",
    "Hint",
    "Shuffle",
    "Pause",
    "Music",
    "Select",
    "About",
    "Hall",
    "Help",
    "2D-3D",
    "Exit",
    "Stop",
    // Message box buttons.
    "Yes",
    "No",
    "OK",
    "Cancel",
    // Themes.
    "Loaded theme",
    "Kumika started. Joker used as a normal tile.",
    "Mizuto themes",
    "This file already exists. Do you want to erase",
    // Hall of Fame, end of game and missing content.
    "Do you really want to remove the Hall of Fame entries for this layout ?",
    "Your final score is",
    "You reached the top ! Great !",
    "Game Over !",
    "Same score for both players !",
    "And the winner is...",
    "Name",
    "Date",
    "Hall of Fame",
    "Reset Scores",
    "Launch",
    "HALL OF",
    "FAME",
    "And you enter the Hall of Fame !",
    "No music file was found in the Musics folder.",
    "No layout was found in the Layouts folder.",
    // Saved games.
    "Mizuto game files",
    "Please choose a name for your saved game",
    "Please select the game to load",
    "This file already exists. Do you want to erase",
    "The game could not be saved:",
    "The saved game cannot be read:",
    "Leave the game anyway ?",
    "Game saved.",
    "Game loaded.",
    "Please choose a name for your theme",
    "This saved game is optimised for",
    "This saved game cannot be loaded:",
    "Can't load saved game. The specified layout (",
    ") isn't in your Layouts directory.",
    // Sound effects and music.
    "Initializing music...",
    "MOD music disabled. You need to restart before changes are applied.",
    "MOD music enabled. You need to restart before changes are applied.",
    "Can't find the MOD music library (libmppsdk.so). Please install it in your Mizuto "
    "directory and retry. You should find it on the Mizuto website at :",
    "You need to restart Mizuto before changes are applied.",
    "No sound device: the game plays silently.",
    "This sound cannot be played:",
    "This music cannot be played:",
    "no sound in this file",
    "No volume control program was found. Please use the volume control of your desktop.",
    // Help viewer.
    "This help page is damaged; only part of it can be shown.",
    "Help page saved as",
    "The help page could not be saved.",
    // Add to themes.
    "The theme could not be saved:",
};

}  // namespace

// The span views the static array, so it stays valid for the whole run and lists the texts in
// array order, the duplicate included. The language file's reader trims keys, splits lines at the
// first "=", skips lines starting with ";" and compares keys exactly. A text with an "=", with
// blanks at either end, or starting with ";" could therefore never be found, so each text added
// here must avoid these.
std::span<const std::string_view> MessageTexts() {
  return kMessages;
}

}  // namespace mizuto::persist
