#pragma once

// The clips of the player's actions that no scene object names: what a component plays by
// itself. Resource paths, below "music/" like every clip.

namespace game::sound {

extern const char* const kWrongItem;     // an item offered where it does not belong
extern const char* const kLocked;        // a lock or a closed thing that does not give
extern const char* const kUnlock;        // a code lock opening
extern const char* const kPuzzleMove;    // a move of a mini-game that has no button sound
extern const char* const kPuzzleSolved;  // a mini-game completed
extern const char* const kDoor;          // a door into another room
extern const char* const kPage;          // a page of paper turned or shown
extern const char* const kTalkLine;      // a line of dialogue appearing
extern const char* const kChoice;        // a question put to the player
extern const char* const kEvidence;      // the notice of a clue recorded
extern const char* const kGold;          // gold earned
extern const char* const kEnding;        // the ending screen
extern const char* const kNothingHere;   // a tap that reaches nothing

}  // namespace game::sound
