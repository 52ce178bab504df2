// The messages of the GameBox and its game file commands.
#pragma once

#include "base/Message.h"

namespace zeblo {

Message quitQuestionMessage();             // OK/Cancel, before the GameBox closes
Message defaultPositionsQuestionMessage(); // Yes/No
Message defaultPositionsRestartMessage();
Message closingMessageQuestionMessage(); // Yes/No
Message cannotOpenOutputFileMessage();
Message overwriteFileQuestionMessage(); // Yes/No/Cancel
Message profileNotOpenedMessage();
Message laterVersionMessage();

} // namespace zeblo
