#include "foundation/DialogueAssertion.h"

#include <cstdio>
#include <mutex>
#include <string>

#include "foundation/Trace.h"
#include "platform/ThreadsProcessus.h"

std::vector<uint32_t> DialogueAssertion::ListerThreads(bool AInclureCourant) {
  std::vector<uint32_t> threads = ListerThreadsDuProcessus();
  if (!AInclureCourant) std::erase(threads, IdentifiantThreadCourant());
  return threads;
}

int32_t DialogueAssertion::ProposerDebogage(const Chaine& ATitre, const Chaine& ATexte, const Chaine&) {
  static std::mutex verrou;
  const std::lock_guard<std::mutex> garde(verrou);

  TCustomTraceur* traceur = TraceurParDefaut();
  traceur->TracerChaine(ATitre);
  traceur->SetIndentation(traceur->Indentation() + 1);
  traceur->TracerChaine(ATexte);
  traceur->SetIndentation(traceur->Indentation() - 1);

  const std::string message = VersUtf8(ATitre) + "\n" + VersUtf8(ATexte) + "\n";
  std::fwrite(message.data(), 1, message.size(), stderr);
  std::fflush(stderr);
  return 0;
}
