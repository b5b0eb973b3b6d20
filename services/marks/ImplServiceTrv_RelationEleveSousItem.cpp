#include "services/marks/ImplServiceTrv_RelationEleveSousItem.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/marks/TableTrv_RelationEleveSousItem.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationEleveSousItem, IServiceRelationEleveSousItem,
                         DescriptionServiceRelationEleveSousItem, cMasqueClientsTrvEtVlm)

TXiRelationEleveSousItem& TServiceRelationEleveSousItem::Xi() const { return *BaseTrv().XiRelationEleveSousItem(); }

void TServiceRelationEleveSousItem::Creer(uint32_t ANumeroEleve, uint32_t ANumeroSousItem,
                                          uint32_t ANumeroRelationElevePilier, uint32_t ANumeroNiveauDAcquisition,
                                          TDateTime ADate, TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu,
                                          uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationEleveSousItem& ARelation) {
    ARelation.NumeroEleve = ANumeroEleve;
    ARelation.NumeroSousItem = ANumeroSousItem;
    ARelation.NumeroRelationElevePilier = ANumeroRelationElevePilier;
    ARelation.NumeroNiveauDAcquisition = ANumeroNiveauDAcquisition;
    ARelation.Date = ADate;
    ARelation.GenreIndividu = AGenreIndividu;
    ARelation.NumeroIndividu = ANumeroIndividu;
  });
}

IPtr<IResultat> TServiceRelationEleveSousItem::ModifierNiveauDAcquisitionTableau(
    TOpenArray<uint32_t> ATableauRelationsEleveSousItem, uint32_t ANumeroNiveauDAcquisition,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRelationsEleveSousItem, AOption,
                          [&](uint32_t ANumero) { ModifierNiveauDAcquisition(ANumero, ANumeroNiveauDAcquisition); });
}

void TServiceRelationEleveSousItem::ModifierIndividu(uint32_t ANumeroRelationEleveSousItem,
                                                     TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu) {
  Modification(Xi(), ANumeroRelationEleveSousItem, [&](TypeRelationEleveSousItem& ARelation) {
    ARelation.GenreIndividu = AGenreIndividu;
    ARelation.NumeroIndividu = ANumeroIndividu;
  });
}

IPtr<IResultat> TServiceRelationEleveSousItem::ModifierIndividuTableau(
    TOpenArray<uint32_t> ATableauRelationsEleveSousItem, TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRelationsEleveSousItem, AOption,
                          [&](uint32_t ANumero) { ModifierIndividu(ANumero, AGenreIndividu, ANumeroIndividu); });
}

void TServiceRelationEleveSousItem::CreerListe(
    const TTypeRelationEleveSousItemDynArray& ATableauRelationsEleveSousItem) {
  CreationListe(Xi(), ATableauRelationsEleveSousItem);
}

void TServiceRelationEleveSousItem::Supprimer(uint32_t ANumeroRelationEleveSousItem) {
  Suppression(Xi(), ANumeroRelationEleveSousItem, Controle::Supprimable);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationEleveSousItem_Operations.inc"
