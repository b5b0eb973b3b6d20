#pragma once
// The system log (syslog), which stands in for the Windows event log, and the
// few process facts the journals record: the process identifier, the
// debugger's output (the standard error stream, which the service manager
// keeps in the system journal) and opening a document with the desktop.
//
// Tests may divert the system log to a function of their own
// (FixerDestinationJournalSysteme), as they fix the program clock.
// Any thread may call; the system log serialises its writers itself.
#include <cstdint>
#include <functional>

#include "platform/Texte.h"

// The Windows event types, with their values.
enum class TypeEvenementSysteme : uint16_t {
  TES_Erreur = 1,
  TES_Avertissement = 2,
  TES_Information = 4,
  TES_SuccesAudit = 8,
  TES_EchecAudit = 16,
};

// Opens the system log under ASource (kept for the life of the process or
// until the next call); false when ASource is empty.
bool OuvrirJournalSysteme(ChaineVue ASource);
// Writes one entry: the identifier then the message, with the level of the
// type (error, warning, information; audits go to the security facility,
// a success as a notice, a failure as a warning). Never raises.
void EcrireJournalSysteme(TypeEvenementSysteme AType, uint32_t AIdentifiant, ChaineVue AMessage);
void FermerJournalSysteme();

using TDestinationJournalSysteme =
    std::function<void(ChaineVue ASource, TypeEvenementSysteme AType, uint32_t AIdentifiant, ChaineVue AMessage)>;
// Entries go to ADestination instead of the system log until it is cleared
// with an empty function (for tests).
void FixerDestinationJournalSysteme(TDestinationJournalSysteme ADestination);

uint32_t IdentifiantProcessus();
// ATexte and a line end on the standard error stream; never raises.
void SortieDebogueur(ChaineVue ATexte);
// Hands the file to the desktop's opener ("xdg-open"), without waiting for it;
// false when it could not be started.
bool OuvrirDocument(ChaineVue AChemin);
