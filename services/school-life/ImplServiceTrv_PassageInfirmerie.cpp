#include "services/school-life/ImplServiceTrv_PassageInfirmerie.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/reference/TableTrv_Eleve.h"
#include "tables/teaching/TableTrv_ActeMedical.h"
#include "tables/teaching/TableTrv_PassageInfirmerie.h"
#include "tables/teaching/TableTrv_SymptomeMedical.h"

MK_DEFINIR_CADRE_SERVICE(TServicePassageInfirmerie, IServicePassageInfirmerie, DescriptionServicePassageInfirmerie,
                         cMasqueClientsTrvEtVlm)

TXiPassageInfirmerie& TServicePassageInfirmerie::Xi() const { return *BaseTrv().XiPassageInfirmerie(); }

void TServicePassageInfirmerie::CreerSurModele(TypePassageInfirmerie& APassageInfirmerie, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), APassageInfirmerie);
}

void TServicePassageInfirmerie::ModifierHeureDepart(uint32_t ANumeroPassageInfirmerie, TDateTime AHeureDepart) {
  ModificationChampSansControle(Xi(), ANumeroPassageInfirmerie, &TypePassageInfirmerie::HeureDepart, AHeureDepart);
}

void TServicePassageInfirmerie::ModifierHeureRetour(uint32_t ANumeroPassageInfirmerie, TDateTime AHeureRetour) {
  ModificationChampSansControle(Xi(), ANumeroPassageInfirmerie, &TypePassageInfirmerie::HeureRetour, AHeureRetour);
}

void TServicePassageInfirmerie::ModifierAccompagnateur(uint32_t ANumeroPassageInfirmerie,
                                                       uint32_t ANumeroAccompagnateur) {
  BaseTrv().XiEleve()->VerifierArticleExiste(ANumeroAccompagnateur, true);
  ModificationChampSansControle(Xi(), ANumeroPassageInfirmerie, &TypePassageInfirmerie::NumeroAccompagnateur,
                                ANumeroAccompagnateur);
}

void TServicePassageInfirmerie::ModifierCommentaire(uint32_t ANumeroPassageInfirmerie, const Chaine& ACommentaire) {
  ModificationChampSansControle(Xi(), ANumeroPassageInfirmerie, &TypePassageInfirmerie::Commentaire, ACommentaire);
}

void TServicePassageInfirmerie::ModifierHorsCours(uint32_t ANumeroPassageInfirmerie, bool AHorsCours) {
  ModificationChampSansControle(Xi(), ANumeroPassageInfirmerie, &TypePassageInfirmerie::HorsCours,
                                Boolean(AHorsCours));
}

void TServicePassageInfirmerie::ModifierSymptomeMedical(uint32_t ANumeroPassageInfirmerie,
                                                        uint32_t ANumeroSymptomeMedical) {
  BaseTrv().XiSymptomeMedical()->VerifierArticleExiste(ANumeroSymptomeMedical, true);
  ModificationChampSansControle(Xi(), ANumeroPassageInfirmerie, &TypePassageInfirmerie::NumeroSymptomeMedical,
                                ANumeroSymptomeMedical);
}

void TServicePassageInfirmerie::ModifierActeMedical(uint32_t ANumeroPassageInfirmerie, uint32_t ANumeroActeMedical) {
  BaseTrv().XiActeMedical()->VerifierArticleExiste(ANumeroActeMedical, true);
  ModificationChampSansControle(Xi(), ANumeroPassageInfirmerie, &TypePassageInfirmerie::NumeroActeMedical,
                                ANumeroActeMedical);
}

void TServicePassageInfirmerie::ModifierTypeIntervention(uint32_t ANumeroPassageInfirmerie,
                                                         TypeTypeInterventionInfirmerie ATypeIntervention) {
  ModificationChampSansControle(Xi(), ANumeroPassageInfirmerie, &TypePassageInfirmerie::TypeIntervention,
                                ATypeIntervention);
}

void TServicePassageInfirmerie::ModifierIssueIntervention(uint32_t ANumeroPassageInfirmerie,
                                                          TypeIssueInterventionInfirmerie AIssueIntervention) {
  ModificationChampSansControle(Xi(), ANumeroPassageInfirmerie, &TypePassageInfirmerie::IssueIntervention,
                                AIssueIntervention);
}

void TServicePassageInfirmerie::Supprimer(uint32_t ANumeroPassageInfirmerie) {
  Suppression(Xi(), ANumeroPassageInfirmerie, Controle::Existence);
}

IPtr<IResultat> TServicePassageInfirmerie::SupprimerTableau(TOpenArray<uint32_t> ATableauPassagesInfirmerie,
                                                            TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauPassagesInfirmerie, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
