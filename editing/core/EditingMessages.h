// The messages of the Game Information dialog and of the draw dialog, with their exact texts,
// titles, buttons and icons.
#pragma once

#include "base/Message.h"

namespace zeblo {

// Game Information.
Message noDayCheckedMessage();
Message startDateNotPlayedMessage(); // Yes/No
Message playTotalsMessage();
Message tooManyPicksMessage();
Message highNotAboveLowMessage();
Message oneSetPerCageMessage();
Message cageOutOfSequenceMessage();
Message changeWarningMessage(); // Yes/No, asked by the GameBox before Change

// Draw dialog.
Message dateNotLaterMessage();
Message dateAfterTodayMessage();
Message duplicateNumberMessage(unsigned number);
Message fingerSlipMessage(unsigned lastDraw, unsigned newDraw);
Message cancelChangesMessage(); // Yes/No
Message reloadOpenMessage();
Message reloadReadMessage();
Message noDrawsMessage();

} // namespace zeblo
