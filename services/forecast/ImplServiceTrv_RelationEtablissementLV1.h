#pragma once
// The first modern languages a host establishment offers. Plain
// registration, mask 10; no transaction of its own. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationEtablissementLV1.h"

class TXiRelationEtablissementLV1;

class TServiceRelationEtablissementLV1 final : public TServiceLocal, public IServiceRelationEtablissementLV1 {
  MK_CLASSE(TServiceRelationEtablissementLV1);

 public:
  TServiceRelationEtablissementLV1(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row as given (the table's checks only).
  void CreerSurModele(TypeRelationEtablissementLV1& ARelationEtablissementLV1, uint32_t& ANumeroCree) override;
  // The establishment and the language must exist (0 refused), then the
  // table's defaults with both.
  void Creer(uint32_t ANumeroEtablissementAccueil, uint32_t ANumeroLV1, uint32_t& ANumeroCree) override;
  // The link must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationEtablissementLV1) override;
  // Its partial result counts the links deleted.
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelationEtablissementLV1,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationEtablissementLV1& Xi() const;
};
