#pragma once
// The screens' tests record the message boxes their code shows instead of
// showing them: each box's message in order, answered 1.
#include <string>
#include <vector>

#include "link/MessagesAvecDelai.h"
#include "platform/Conversions.h"

namespace BoitesEnregistrees {

// The messages recorded since the last Installer.
inline std::vector<std::string> GMessages;

inline int32_t EnregistrerMessage(bool, const Chaine& AMessage, const Chaine&, TypeGenreBoiteMessage,
                                  TypeBoutonsBoiteMessage, TControl*, int32_t, int32_t, int32_t, bool, bool) {
  GMessages.push_back(VersUtf8(AMessage));
  return 1;
}

// Puts EnregistrerMessage in place of the box routine, the messages
// cleared; the routine it replaced, for the test to put back.
inline MKMessagesAvecDelai::TRoutineAfficherMessageNCheckBox Installer() {
  const MKMessagesAvecDelai::TRoutineAfficherMessageNCheckBox precedente =
      MKMessagesAvecDelai::RoutineAfficherMessageNCheckBox;
  MKMessagesAvecDelai::RoutineAfficherMessageNCheckBox = &EnregistrerMessage;
  GMessages.clear();
  return precedente;
}

}  // namespace BoitesEnregistrees
