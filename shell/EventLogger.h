#pragma once
// The writer of the system log, which stands in for the Windows event log:
// an event source named once, registered on the first message, one entry per
// message with its type and event identifier. The source's registry key
// (message file and supported types) is kept in the program's registry as
// the installer and the administration tools expect to find it.
// Main thread only.
#include <cstdint>

#include "platform/Classe.h"
#include "platform/JournalSysteme.h"
#include "platform/Texte.h"

class TEventLogger : public TObject {
  MK_CLASSE(TEventLogger);

 public:
  explicit TEventLogger(const Chaine& ANomSource);
  // Deregisters the source when it was registered.
  ~TEventLogger() override;
  TEventLogger(const TEventLogger&) = delete;
  TEventLogger& operator=(const TEventLogger&) = delete;

  // Writes "EventMessageFile" (AFichierMessage, the program's path when
  // empty) and "TypesSupported" = 7 under the source's key of the local
  // machine; does nothing when the key cannot be opened.
  void AjouterClesDeRegistre(const Chaine& AFichierMessage);
  void SupprimerClesDeRegistre();
  // Registers the source on first use and reports one entry; when the
  // registration fails nothing is reported and it is tried again next time.
  void LogMessage(const Chaine& AMessage, TypeEvenementSysteme AEventType, uint32_t AEventID, uint16_t ACategorie);
  void EcrireMessageErreur(const Chaine& AMessage, uint32_t AMessageID, uint16_t ACategorie);
  void EcrireMessageAvertissement(const Chaine& AMessage, uint32_t AMessageID, uint16_t ACategorie);
  void EcrireMessageInformation(const Chaine& AMessage, uint32_t AMessageID, uint16_t ACategorie);
  void EcrireMessageSuccesSecurite(const Chaine& AMessage, uint32_t AMessageID, uint16_t ACategorie);
  void EcrireMessageEchecSecurite(const Chaine& AMessage, uint32_t AMessageID, uint16_t ACategorie);

  const Chaine& NomSource() const { return FNomSource; }
  // The key of the source under the local machine.
  Chaine CleSource() const;

 private:
  int32_t FHandleMessage = 0;
  Chaine FNomSource;
};
