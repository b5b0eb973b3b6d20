#pragma once
// The questions the domain layer asks the administrator (whether to
// depersonalise old records), the information it gives back, and the
// journal lines of the corrections made after a base is read. The server
// runs without screen: unless an answerer is installed, a question is
// answered "No" and goes to the event journal ("Base") with the number of
// rows it would touch, so that nothing is changed behind anyone's back.
// Main thread only.
#include <cstdint>
#include <functional>

#include "platform/Ressources.h"
#include "platform/Texte.h"

namespace VlmConfirmation {

// Answers a yes-or-no question; True for yes.
using TypeReponseConfirmation = std::function<bool(const Chaine& AQuestion)>;

// Installs the answerer (nil: none, every question answered "No").
void InstallerReponse(TypeReponseConfirmation AReponse);
// The question, about ANombreLignes rows.
bool Confirmer(const Chaine& AQuestion, int32_t ANombreLignes);
// A message for the administrator: to the event journal.
void Informer(const Chaine& AMessage);
// One event of the event journal for a row changed after a load: the table
// as ALibelleTable names it, the row's ident, what was done.
void JournaliserCorrection(const TResourceString& ALibelleTable, uint32_t AIdent, const Chaine& ACorrection);

}  // namespace VlmConfirmation
