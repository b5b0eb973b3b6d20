#include "services/marks/ImplServiceTrv_RelationEleveElementPilier.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/marks/TableTrv_RelationEleveElementPilier.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationEleveElementPilier, IServiceRelationEleveElementPilier,
                         DescriptionServiceRelationEleveElementPilier, cMasqueClientsTrvEtVlm)

TXiRelationEleveElementPilier& TServiceRelationEleveElementPilier::Xi() const {
  return *BaseTrv().XiRelationEleveElementPilier();
}

void TServiceRelationEleveElementPilier::Creer(uint32_t ANumeroEleve, uint32_t ANumeroElementPilier,
                                               uint32_t ANumeroRelationElevePilier, uint32_t ANumeroNiveauDAcquisition,
                                               TDateTime ADate, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationEleveElementPilier& ARelation) {
    ARelation.NumeroEleve = ANumeroEleve;
    ARelation.NumeroElementPilier = ANumeroElementPilier;
    ARelation.NumeroRelationElevePilier = ANumeroRelationElevePilier;
    ARelation.NumeroNiveauDAcquisition = ANumeroNiveauDAcquisition;
    ARelation.Date = ADate;
  });
}

IPtr<IResultat> TServiceRelationEleveElementPilier::ModifierNiveauDAcquisitionTableau(
    TOpenArray<uint32_t> ATableauRelations, uint32_t ANumeroNiveauDAcquisition, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRelations, AOption,
                          [&](uint32_t ANumero) { ModifierNiveauDAcquisition(ANumero, ANumeroNiveauDAcquisition); });
}

void TServiceRelationEleveElementPilier::CreerListe(const TTypeRelationEleveElementPilierDynArray& ATableauRelations) {
  for (const TypeRelationEleveElementPilier& ligne : ATableauRelations) {
    TypeRelationEleveElementPilier record = ligne;
    Creation(Xi(), record);
  }
}

void TServiceRelationEleveElementPilier::Supprimer(uint32_t ANumeroRelationEleveElementPilier) {
  Suppression(Xi(), ANumeroRelationEleveElementPilier, Controle::Supprimable);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationEleveElementPilier_Operations.inc"
