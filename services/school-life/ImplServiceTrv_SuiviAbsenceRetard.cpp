#include "services/school-life/ImplServiceTrv_SuiviAbsenceRetard.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/teaching/TableTrv_LettreType.h"
#include "tables/teaching/TableTrv_SuiviAbsenceRetard.h"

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

void TServiceSuiviAbsenceRetard::ModifierCommentaire(uint32_t ANumeroSuiviAbsenceRetard, const Chaine& ACommentaire) {
  ModificationChampSansControle(Xi(), ANumeroSuiviAbsenceRetard, &TypeSuiviAbsenceRetard::Commentaire, ACommentaire);
}

void TServiceSuiviAbsenceRetard::ModifierDeploiement(uint32_t ANumeroSuiviAbsenceRetard, bool ADeploye) {
  ModificationChampSansControle(Xi(), ANumeroSuiviAbsenceRetard, &TypeSuiviAbsenceRetard::Deploye, Boolean(ADeploye));
}

void TServiceSuiviAbsenceRetard::ModifierPublicationWeb(uint32_t ANumeroSuiviAbsenceRetard, bool APublicationWeb) {
  ModificationChampSansControle(Xi(), ANumeroSuiviAbsenceRetard, &TypeSuiviAbsenceRetard::PublicationWeb,
                                Boolean(APublicationWeb));
}

void TServiceSuiviAbsenceRetard::ModifierLettreType(uint32_t ANumeroSuiviAbsenceRetard, uint32_t ANumeroLettreType) {
  BaseTrv().XiLettreType()->VerifierArticleExiste(ANumeroLettreType, true);
  ModificationChampSansControle(Xi(), ANumeroSuiviAbsenceRetard, &TypeSuiviAbsenceRetard::NumeroLettreType,
                                ANumeroLettreType);
}

IPtr<IResultat> TServiceSuiviAbsenceRetard::ModifierLettreTypeTableau(TOpenArray<uint32_t> ATableauSuivisAbsenceRetard,
                                                                      uint32_t ANumeroLettreType,
                                                                      TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauSuivisAbsenceRetard, AOption,
                          [&](uint32_t ANumero) { ModifierLettreType(ANumero, ANumeroLettreType); });
}

void TServiceSuiviAbsenceRetard::ModifierSMSType(uint32_t ANumeroSuiviAbsenceRetard, uint32_t ANumeroSMSType) {
  ModificationChamp(Xi(), ANumeroSuiviAbsenceRetard, &TypeSuiviAbsenceRetard::NumeroSMSType, ANumeroSMSType);
}

IPtr<IResultat> TServiceSuiviAbsenceRetard::ModifierSMSTypeTableau(TOpenArray<uint32_t> ATableauSuivisAbsenceRetard,
                                                                   uint32_t ANumeroSMSType,
                                                                   TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauSuivisAbsenceRetard, AOption,
                          [&](uint32_t ANumero) { ModifierSMSType(ANumero, ANumeroSMSType); });
}

void TServiceSuiviAbsenceRetard::Supprimer(uint32_t ANumeroSuiviAbsenceRetard) {
  Suppression(Xi(), ANumeroSuiviAbsenceRetard, Controle::Existence);
}

IPtr<IResultat> TServiceSuiviAbsenceRetard::SupprimerTableau(TOpenArray<uint32_t> ATableauSuivis,
                                                             TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauSuivis, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
