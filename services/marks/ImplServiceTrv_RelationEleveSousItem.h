#pragma once
// A pupil's acquisition level for a sub-item of a competence pillar, with
// its date and who assessed. Plain registration, mask 10; the array
// operations count the elements done. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationEleveSousItem.h"

class TXiRelationEleveSousItem;

class TServiceRelationEleveSousItem final : public TServiceLocal, public IServiceRelationEleveSousItem {
  MK_CLASSE(TServiceRelationEleveSousItem);

 public:
  TServiceRelationEleveSousItem(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with the seven values, no check of ours.
  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroSousItem, uint32_t ANumeroRelationElevePilier,
             uint32_t ANumeroNiveauDAcquisition, TDateTime ADate, TypeGenreIndividu AGenreIndividu,
             uint32_t ANumeroIndividu, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceRelationEleveSousItem);
  IPtr<IResultat> ModifierNiveauDAcquisitionTableau(TOpenArray<uint32_t> ATableauRelationsEleveSousItem,
                                                    uint32_t ANumeroNiveauDAcquisition,
                                                    TypeOptionOperationTableau AOption) override;
  // Both fields in one write.
  void ModifierIndividu(uint32_t ANumeroRelationEleveSousItem, TypeGenreIndividu AGenreIndividu,
                        uint32_t ANumeroIndividu) override;
  IPtr<IResultat> ModifierIndividuTableau(TOpenArray<uint32_t> ATableauRelationsEleveSousItem,
                                          TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu,
                                          TypeOptionOperationTableau AOption) override;
  // Each row, first to last, by the table; the first failure stops the
  // loop, the rows before it staying created.
  void CreerListe(const TTypeRelationEleveSousItemDynArray& ATableauRelationsEleveSousItem) override;
  void Supprimer(uint32_t ANumeroRelationEleveSousItem) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationEleveSousItem& Xi() const;
};
