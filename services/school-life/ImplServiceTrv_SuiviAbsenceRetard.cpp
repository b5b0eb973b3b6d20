#include "services/school-life/ImplServiceTrv_SuiviAbsenceRetard.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"

MK_DEFINIR_CADRE_SERVICE(TServiceSuiviAbsenceRetard, IServiceSuiviAbsenceRetard, DescriptionServiceSuiviAbsenceRetard,
                         cMasqueClientsTrvEtVlm)

TXiSuiviAbsenceRetard& TServiceSuiviAbsenceRetard::Xi() const { return *BaseTrv().XiSuiviAbsenceRetard(); }

void TServiceSuiviAbsenceRetard::Creer(TypeSuiviAbsenceRetard& ASuiviAbsenceRetard, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ASuiviAbsenceRetard);
}

void TServiceSuiviAbsenceRetard::Modifier(uint32_t ANumeroSuiviAbsenceRetard,
                                          TypeSuiviAbsenceRetard& ASuiviAbsenceRetard) {
  RemplacementSurModele(Xi(), ANumeroSuiviAbsenceRetard, ASuiviAbsenceRetard);
}

void TServiceSuiviAbsenceRetard::ModifierMedia(uint32_t ANumeroSuiviAbsenceRetard, uint32_t ANumeroMedia) {
  ModificationSansControle(Xi(), ANumeroSuiviAbsenceRetard,
                           [&](TypeSuiviAbsenceRetard& ASuivi) { ASuivi.Envoi.NumeroMedia = ANumeroMedia; });
}

void TServiceSuiviAbsenceRetard::ModifierPersonnel(uint32_t ANumeroSuiviAbsenceRetard, uint32_t ANumeroPersonnel) {
  ModificationSansControle(Xi(), ANumeroSuiviAbsenceRetard,
                           [&](TypeSuiviAbsenceRetard& ASuivi) { ASuivi.Envoi.NumeroPersonnel = ANumeroPersonnel; });
}

void TServiceSuiviAbsenceRetard::ModifierDate(uint32_t ANumeroSuiviAbsenceRetard, TDateTime ADate) {
  ModificationSansControle(Xi(), ANumeroSuiviAbsenceRetard,
                           [&](TypeSuiviAbsenceRetard& ASuivi) { ASuivi.Envoi.Date = ADate; });
}

void TServiceSuiviAbsenceRetard::ModifierInterlocuteur(uint32_t ANumeroSuiviAbsenceRetard,
                                                       const Chaine& AInterlocuteur) {
  ModificationSansControle(Xi(), ANumeroSuiviAbsenceRetard,
                           [&](TypeSuiviAbsenceRetard& ASuivi) { ASuivi.Envoi.Interlocuteur = AInterlocuteur; });
}

void TServiceSuiviAbsenceRetard::ModifierMediaDeReponse(uint32_t ANumeroSuiviAbsenceRetard, uint32_t ANumeroMedia) {
  ModificationSansControle(Xi(), ANumeroSuiviAbsenceRetard,
                           [&](TypeSuiviAbsenceRetard& ASuivi) { ASuivi.Reponse.NumeroMedia = ANumeroMedia; });
}

void TServiceSuiviAbsenceRetard::ModifierPersonnelDeReponse(uint32_t ANumeroSuiviAbsenceRetard,
                                                            uint32_t ANumeroPersonnel) {
  ModificationSansControle(Xi(), ANumeroSuiviAbsenceRetard,
                           [&](TypeSuiviAbsenceRetard& ASuivi) { ASuivi.Reponse.NumeroPersonnel = ANumeroPersonnel; });
}

void TServiceSuiviAbsenceRetard::ModifierDateReponse(uint32_t ANumeroSuiviAbsenceRetard, TDateTime ADate) {
  ModificationSansControle(Xi(), ANumeroSuiviAbsenceRetard,
                           [&](TypeSuiviAbsenceRetard& ASuivi) { ASuivi.Reponse.Date = ADate; });
}

void TServiceSuiviAbsenceRetard::ModifierInterlocuteurReponse(uint32_t ANumeroSuiviAbsenceRetard,
                                                              const Chaine& AInterlocuteur) {
  ModificationSansControle(Xi(), ANumeroSuiviAbsenceRetard,
                           [&](TypeSuiviAbsenceRetard& ASuivi) { ASuivi.Reponse.Interlocuteur = AInterlocuteur; });
}

void TServiceSuiviAbsenceRetard::ModifierLettreType(uint32_t ANumeroSuiviAbsenceRetard, uint32_t ANumeroLettreType) {
  BaseTrv().XiLettreType()->VerifierArticleExiste(ANumeroLettreType, true);
  ModificationChampSansControle(Xi(), ANumeroSuiviAbsenceRetard, &TypeSuiviAbsenceRetard::NumeroLettreType,
                                ANumeroLettreType);
}

void TServiceSuiviAbsenceRetard::Supprimer(uint32_t ANumeroSuiviAbsenceRetard) {
  Suppression(Xi(), ANumeroSuiviAbsenceRetard, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_SuiviAbsenceRetard_Operations.inc"
