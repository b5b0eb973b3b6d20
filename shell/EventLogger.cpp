#include "shell/EventLogger.h"

#include "platform/Environnement.h"
#include "shell/MkRegistre.h"

namespace {

constexpr char16_t kCleApplications[] = u"\\SYSTEM\\CurrentControlSet\\Services\\EventLog\\Application";
constexpr int32_t kTypesSupportes = 7;
constexpr auto kVue64 = MkRegistre::TypeRegistreAlternatif::RA_Registre64;

}  // namespace

MK_DEFINIR_CLASSE(TEventLogger, TObject, nullptr)

TEventLogger::TEventLogger(const Chaine& ANomSource) : FNomSource(ANomSource) {}

TEventLogger::~TEventLogger() {
  if (FHandleMessage != 0) FermerJournalSysteme();
}

Chaine TEventLogger::CleSource() const { return Chaine(kCleApplications) + u"\\" + FNomSource; }

void TEventLogger::AjouterClesDeRegistre(const Chaine& AFichierMessage) {
  MkRegistre::TRegistre registre(CleSource());
  const Chaine fichier = AFichierMessage.empty() ? CheminExecutable() : AFichierMessage;
  registre.EcrireMachineClefStr(u"EventMessageFile", fichier, kVue64);
  if (registre.WasError()) return;
  registre.EcrireMachineClefInt(u"TypesSupported", kTypesSupportes, kVue64);
}

void TEventLogger::SupprimerClesDeRegistre() {
  MkRegistre::TRegistre registre;
  registre.DetruireMachineClef(kCleApplications, FNomSource, kVue64);
}

void TEventLogger::LogMessage(const Chaine& AMessage, TypeEvenementSysteme AEventType, uint32_t AEventID,
                              uint16_t ACategorie) {
  // The system log has no categories of its own: entries carry their event
  // identifier, as the Windows event viewer shows it.
  (void)ACategorie;
  if (FHandleMessage == 0) {
    if (!OuvrirJournalSysteme(FNomSource)) return;
    FHandleMessage = 1;
  }
  EcrireJournalSysteme(AEventType, AEventID, AMessage);
}

void TEventLogger::EcrireMessageErreur(const Chaine& AMessage, uint32_t AMessageID, uint16_t ACategorie) {
  LogMessage(AMessage, TypeEvenementSysteme::TES_Erreur, AMessageID, ACategorie);
}

void TEventLogger::EcrireMessageAvertissement(const Chaine& AMessage, uint32_t AMessageID, uint16_t ACategorie) {
  LogMessage(AMessage, TypeEvenementSysteme::TES_Avertissement, AMessageID, ACategorie);
}

void TEventLogger::EcrireMessageInformation(const Chaine& AMessage, uint32_t AMessageID, uint16_t ACategorie) {
  LogMessage(AMessage, TypeEvenementSysteme::TES_Information, AMessageID, ACategorie);
}

void TEventLogger::EcrireMessageSuccesSecurite(const Chaine& AMessage, uint32_t AMessageID, uint16_t ACategorie) {
  LogMessage(AMessage, TypeEvenementSysteme::TES_SuccesAudit, AMessageID, ACategorie);
}

void TEventLogger::EcrireMessageEchecSecurite(const Chaine& AMessage, uint32_t AMessageID, uint16_t ACategorie) {
  LogMessage(AMessage, TypeEvenementSysteme::TES_EchecAudit, AMessageID, ACategorie);
}
