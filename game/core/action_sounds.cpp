/*
 * Holds the single definition of each clip path, without a file extension: audioManager looks for
 * .wav or .ogg.
 */
#include "game/core/action_sounds.h"

namespace game::sound {

// Being const, these would be local to this file without the header's extern declarations.
const char* const kWrongItem = "music/wrongItem";
const char* const kLocked = "music/locked";
const char* const kUnlock = "music/unlock";
const char* const kPuzzleMove = "music/puzzleMove";
const char* const kPuzzleSolved = "music/puzzleSolved";
const char* const kDoor = "music/openDoor";
const char* const kPage = "music/page";
const char* const kTalkLine = "music/talkLine";
const char* const kChoice = "music/choice";
const char* const kEvidence = "music/evidence";
const char* const kGold = "music/gold";
const char* const kEnding = "music/ending";
const char* const kNothingHere = "music/nothingHere";

}  // namespace game::sound
