#include "services/administrative-import/ImplServiceTrv_ServiceGEP.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_RelationCoursServiceGEP.h"
#include "tables/reference/TableTrv_DisciplineGEP.h"
#include "tables/reference/TableTrv_EtablissementBase.h"
#include "tables/reference/TableTrv_MatiereGEP.h"
#include "tables/reference/TableTrv_ProfesseurGEP.h"
#include "tables/reference/TableTrv_RelationCoursServiceGEP.h"
#include "tables/reference/TableTrv_ServiceGEP.h"

MK_DEFINIR_CADRE_SERVICE(TServiceServiceGEP, IServiceServiceGEP, DescriptionServiceServiceGEP, cMasqueClientsTrvEtVlm)

TXiServiceGEP& TServiceServiceGEP::Xi() const { return *BaseTrv().XiServiceGEP(); }

void TServiceServiceGEP::CreerSurModele(TypeServiceGEP& AServiceGEP, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AServiceGEP);
}

void TServiceServiceGEP::ModifierMatiereGEP(uint32_t ANumeroServiceGEP, uint32_t ANumeroMatiere) {
  BaseTrv().XiMatiereGEP()->VerifierArticleExiste(ANumeroMatiere, false);
  ModificationChampSansControle(Xi(), ANumeroServiceGEP, &TypeServiceGEP::NumeroMatiere, ANumeroMatiere);
}

IPtr<IResultat> TServiceServiceGEP::ModifierMatiereGEPTableau(TOpenArray<uint32_t> ATableauServicesGEP,
                                                              uint32_t ANumeroMatiere,
                                                              TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::SansSucces, Xi(), ATableauServicesGEP, AOption,
                          [&](uint32_t ANumero) { ModifierMatiereGEP(ANumero, ANumeroMatiere); });
}

void TServiceServiceGEP::ModifierProfesseurGEP(uint32_t ANumeroServiceGEP, uint32_t ANumeroProfesseur) {
  BaseTrv().XiProfesseurGEP()->VerifierArticleExiste(ANumeroProfesseur, true);
  ModificationChampSansControle(Xi(), ANumeroServiceGEP, &TypeServiceGEP::NumeroProfesseur, ANumeroProfesseur);
}

IPtr<IResultat> TServiceServiceGEP::ModifierProfesseurGEPTableau(TOpenArray<uint32_t> ATableauServicesGEP,
                                                                 uint32_t ANumeroProfesseur,
                                                                 TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::SansSucces, Xi(), ATableauServicesGEP, AOption,
                          [&](uint32_t ANumero) { ModifierProfesseurGEP(ANumero, ANumeroProfesseur); });
}

void TServiceServiceGEP::ModifierDisciplineGEP(uint32_t ANumeroServiceGEP, uint32_t ANumeroDiscipline) {
  BaseTrv().XiDisciplineGEP()->VerifierArticleExiste(ANumeroDiscipline, true);
  ModificationChampSansControle(Xi(), ANumeroServiceGEP, &TypeServiceGEP::NumeroDiscipline, ANumeroDiscipline);
}

IPtr<IResultat> TServiceServiceGEP::ModifierDisciplineGEPTableau(TOpenArray<uint32_t> ATableauServicesGEP,
                                                                 uint32_t ANumeroDiscipline,
                                                                 TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::SansSucces, Xi(), ATableauServicesGEP, AOption,
                          [&](uint32_t ANumero) { ModifierDisciplineGEP(ANumero, ANumeroDiscipline); });
}

void TServiceServiceGEP::ModifierTraite(uint32_t ANumeroServiceGEP, bool ATraite) {
  ModificationChampSansControle(Xi(), ANumeroServiceGEP, &TypeServiceGEP::Traite, ATraite);
}

void TServiceServiceGEP::ModifierEtablissement(uint32_t ANumeroServiceGEP, uint32_t ANumeroEtablissement) {
  BaseTrv().XiEtablissementBase()->VerifierArticleExiste(ANumeroEtablissement, false);
  ModificationChampSansControle(Xi(), ANumeroServiceGEP, &TypeServiceGEP::NumeroEtablissement, ANumeroEtablissement);
}

void TServiceServiceGEP::Supprimer(uint32_t ANumeroServiceGEP) {
  SuppressionEnCascade(Xi(), ANumeroServiceGEP, Controle::Existence, [&] {
    SupprimerLignes<IServiceRelationCoursServiceGEP>(
        BaseTrv().XiRelationCoursServiceGEP()->NumerosRelationsDeServiceGEP(ANumeroServiceGEP).VersTableau());
  });
}

IPtr<IResultat> TServiceServiceGEP::SupprimerTableau(TOpenArray<uint32_t> ATableauServicesGEP,
                                                     TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::SansSucces, Xi(), ATableauServicesGEP, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
