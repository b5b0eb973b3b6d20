#include "services/forecast/ImplServiceTrv_RelationOrientationNiveau.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/school-life/TableTrv_Nature.h"
#include "tables/forecast/TableTrv_Orientation.h"
#include "tables/forecast/TableTrv_RelationOrientationNiveau.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationOrientationNiveau, IServiceRelationOrientationNiveau,
                         DescriptionServiceRelationOrientationNiveau, cMasqueClientsTrvEtVlm)

TXiRelationOrientationNiveau& TServiceRelationOrientationNiveau::Xi() const {
  return *BaseTrv().XiRelationOrientationNiveau();
}

void TServiceRelationOrientationNiveau::Creer(uint32_t ANumeroOrientation, uint32_t ANumeroNiveau,
                                              uint32_t ANumeroNature, uint32_t& ANumeroCree) {
  BaseTrv().XiOrientation()->VerifierArticleExiste(ANumeroOrientation, false);
  BaseTrv().XiNiveau()->VerifierArticleExiste(ANumeroNiveau, false);
  BaseTrv().XiNature()->VerifierArticleExiste(ANumeroNature, true);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationOrientationNiveau& ARelation) {
    ARelation.NumeroOrientation = ANumeroOrientation;
    ARelation.NumeroNiveau = ANumeroNiveau;
    ARelation.NumeroNature = ANumeroNature;
  });
}

void TServiceRelationOrientationNiveau::Modifier(uint32_t ANumeroRelationOrientationNiveau,
                                                 TypeRelationOrientationNiveau& ARelation) {
  RemplacementSurModele(Xi(), ANumeroRelationOrientationNiveau, ARelation);
}

void TServiceRelationOrientationNiveau::ModifierNature(uint32_t ANumeroRelationOrientationNiveau,
                                                       uint32_t ANumeroNature) {
  BaseTrv().XiNature()->VerifierArticleExiste(ANumeroNature, true);
  ModificationChampSansControle(Xi(), ANumeroRelationOrientationNiveau, &TypeRelationOrientationNiveau::NumeroNature,
                                ANumeroNature);
}

void TServiceRelationOrientationNiveau::Supprimer(uint32_t ANumeroRelationOrientationNiveau) {
  Suppression(Xi(), ANumeroRelationOrientationNiveau, Controle::Existence);
}

IPtr<IResultat> TServiceRelationOrientationNiveau::SupprimerTableau(
    TOpenArray<uint32_t> ATableauRelationOrientationNiveau, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauRelationOrientationNiveau, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
