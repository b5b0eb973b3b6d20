#pragma once
// The disciplines of the academy's inspectors. Plain registration, mask
// 10; no transaction of its own. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationInspecteurDiscipline.h"

class TXiRelationInspecteurDiscipline;

class TServiceRelationInspecteurDiscipline final : public TServiceLocal, public IServiceRelationInspecteurDiscipline {
  MK_CLASSE(TServiceRelationInspecteurDiscipline);

 public:
  TServiceRelationInspecteurDiscipline(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with both (the table's checks only).
  void Creer(uint32_t ANumeroInspecteur, uint32_t ANumeroDiscipline, uint32_t& ANumeroCree) override;
  // The inspector must exist (0 refused) before anything; then one link per
  // discipline, the partial result over the disciplines counting those
  // created.
  IPtr<IResultat> CreerTableau(uint32_t ANumeroInspecteur, TOpenArray<uint32_t> ATableauDisciplines,
                               TypeOptionOperationTableau AOption) override;
  // The link must exist and the table must allow its deletion.
  void Supprimer(uint32_t ANumeroRelationInspecteurDiscipline) override;
  // Its partial result counts the links deleted.
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelationsInspecteurDiscipline,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationInspecteurDiscipline& Xi() const;
};
