#pragma once
// The orientations an establishment offers. Plain registration, mask 10;
// no transaction of its own. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationOrientationEtablissement.h"

class TXiRelationOrientationEtablissement;

class TServiceRelationOrientationEtablissement final : public TServiceLocal,
                                                       public IServiceRelationOrientationEtablissement {
  MK_CLASSE(TServiceRelationOrientationEtablissement);

 public:
  TServiceRelationOrientationEtablissement(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row as given (the table's checks only).
  void CreerSurModele(TypeRelationOrientationEtablissement& ARelation, uint32_t& ANumeroCree) override;
  // The orientation and the establishment must exist (0 refused), then the
  // table's defaults with both.
  void Creer(uint32_t ANumeroOrientation, uint32_t ANumeroEtablissement, uint32_t& ANumeroCree) override;
  // The link must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationOrientationEtablissement) override;
  // Its partial result counts the links deleted.
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelationOrientationEtablissement,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationOrientationEtablissement& Xi() const;
};
