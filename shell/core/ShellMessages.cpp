/*
 * Builds the text, title, icon and buttons of each shell message and returns them as a value;
 * showing the message and acting on the answer are left to the caller.
 */
#include "shell/core/ShellMessages.h"

namespace zeblo {

Message quitQuestionMessage() {
  return Message{"Are you sure you want to terminate ZEBLO?", "ZEBLO Quit!", MessageIcon::Information,
                 MessageButtons::OkCancel};
}

Message defaultPositionsQuestionMessage() {
  return Message{"Are you sure you want to set ALL windows to their default positions?",
                 "ZEBLO Window Positions!", MessageIcon::Warning, MessageButtons::YesNo};
}

Message defaultPositionsRestartMessage() {
  return Message{"To Ensure Default Window Positions, Quit ZEBLO (Depress F3), then restart the program.",
                 "Information.", MessageIcon::Information, MessageButtons::Ok};
}

// Yes corresponds to wanted being true in setClosingMessageWanted, which removes the CLOSEMSG key;
// No corresponds to false, which stores it.
Message closingMessageQuestionMessage() {
  return Message{"Do you want to be informed when ZEBLO is about to terminate?", "Display Closing Message?",
                 MessageIcon::Information, MessageButtons::YesNo};
}

Message cannotOpenOutputFileMessage() {
  return Message{" Cannot Open Output File.", "Open Error!", MessageIcon::Error, MessageButtons::Ok};
}

// Cancel is an answer of its own here, so a caller has three outcomes to tell apart.
Message overwriteFileQuestionMessage() {
  return Message{"        Overwrite File?", "File Already Exists!", MessageIcon::Warning,
                 MessageButtons::YesNoCancel};
}

Message profileNotOpenedMessage() {
  return Message{"The ZEBLO initialization file could not be opened. Profile information cannot be saved.",
                 "Initializaton", MessageIcon::Warning, MessageButtons::Ok};
}

// Fits a stored version that versionAccepted refuses, for example 1011 while kProgramVersion is
// 1010.
Message laterVersionMessage() {
  return Message{"You have started an earlier version of ZEBLO then the version previously started.\n\n"
                 "ZEBLO cannot continue.",
                 "Incorrect ZEBLO Version!", MessageIcon::Error, MessageButtons::Ok};
}

} // namespace zeblo
