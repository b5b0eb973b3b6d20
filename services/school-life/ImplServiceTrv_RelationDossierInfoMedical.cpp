#include "services/school-life/ImplServiceTrv_RelationDossierInfoMedical.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/people/TableTrv_DossierMedical.h"
#include "tables/school-life/TableTrv_InfoMedicale.h"
#include "tables/school-life/TableTrv_RelationDossierInfoMedical.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationDossierInfoMedical, IServiceRelationDossierInfoMedical,
                         DescriptionServiceRelationDossierInfoMedical, cMasqueClientsTrvEtVlm)

TXiRelationDossierInfoMedical& TServiceRelationDossierInfoMedical::Xi() const {
  return *BaseTrv().XiRelationDossierInfoMedical();
}

void TServiceRelationDossierInfoMedical::CreerSurModele(TypeRelationDossierInfoMedical& ARelationDossierInfoMedical,
                                                        uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationDossierInfoMedical);
}

void TServiceRelationDossierInfoMedical::Creer(uint32_t ANumeroDossierMedical, uint32_t ANumeroInfoMedicale,
                                               uint32_t& ANumeroCree) {
  BaseTrv().XiDossierMedical()->VerifierArticleExiste(ANumeroDossierMedical, false);
  BaseTrv().XiInfoMedicale()->VerifierArticleExiste(ANumeroInfoMedicale, false);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationDossierInfoMedical& ARelation) {
    ARelation.NumeroDossierMedical = ANumeroDossierMedical;
    ARelation.NumeroInfoMedicale = ANumeroInfoMedicale;
  });
}

IPtr<IResultat> TServiceRelationDossierInfoMedical::CreerTableau(uint32_t ANumeroDossierMedical,
                                                                 TOpenArray<uint32_t> ATableauInfoMedicale,
                                                                 TypeOptionOperationTableau AOption) {
  BaseTrv().XiDossierMedical()->VerifierArticleExiste(ANumeroDossierMedical, false);
  return OperationTableau(GenreTableau::Creation, Comptage::Succes, *BaseTrv().XiInfoMedicale(), ATableauInfoMedicale,
                          AOption, [&](uint32_t AInfo) {
                            uint32_t cree = 0;
                            Creer(ANumeroDossierMedical, AInfo, cree);
                          });
}

void TServiceRelationDossierInfoMedical::Supprimer(uint32_t ANumeroRelationDossierInfoMedical) {
  Suppression(Xi(), ANumeroRelationDossierInfoMedical, Controle::Existence);
}

IPtr<IResultat> TServiceRelationDossierInfoMedical::SupprimerTableau(
    TOpenArray<uint32_t> ATableauRelationsDossierInfoMedical, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauRelationsDossierInfoMedical,
                          AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationDossierInfoMedical_Operations.inc"
