#include "domain/VlmConfirmation.h"

#include "domain/RessourcesVieScolaire.h"
#include "platform/Format.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"

namespace VlmConfirmation {

namespace {

TypeReponseConfirmation& Reponse() {
  static TypeReponseConfirmation reponse;
  return reponse;
}

void Journaliser(const Chaine& ADescription, const Chaine& ADetail) {
  const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements();
  if (journaux)
    journaux->AjouterEvenement(u"Base", LoadResString(I_JournalEvenements_RS_PrioriteInfo), ADescription, ADetail, 1);
}

}  // namespace

void InstallerReponse(TypeReponseConfirmation AReponse) { Reponse() = std::move(AReponse); }

bool Confirmer(const Chaine& AQuestion, int32_t ANombreLignes) {
  if (Reponse()) return Reponse()(AQuestion);
  Journaliser(LoadResString(rsDomaineQuestionSansReponse),
              Format(LoadResString(rsDomaineQuestionNonPosee), {AQuestion, static_cast<int64_t>(ANombreLignes)}));
  return false;
}

void Informer(const Chaine& AMessage) { Journaliser(LoadResString(rsDomaineInformation), AMessage); }

void JournaliserCorrection(const TResourceString& ALibelleTable, uint32_t AIdent, const Chaine& ACorrection) {
  Journaliser(LoadResString(rsDomaineCorrectionApresChargement),
              Format(LoadResString(rsDomaineLigneCorrectionApresChargement),
                     {LoadResString(ALibelleTable), static_cast<int64_t>(AIdent), ACorrection}));
}

}  // namespace VlmConfirmation
