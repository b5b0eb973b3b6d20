#pragma once
// The specialities' options an establishment offers. Plain registration,
// mask 10; no transaction of its own. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationOptionEtablissement.h"

class TXiRelationOptionEtablissement;

class TServiceRelationOptionEtablissement final : public TServiceLocal, public IServiceRelationOptionEtablissement {
  MK_CLASSE(TServiceRelationOptionEtablissement);

 public:
  TServiceRelationOptionEtablissement(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The speciality's option and the establishment must exist (0 refused),
  // then the table's defaults with both.
  void Creer(uint32_t ANumeroRelationSpecialiteOption, uint32_t ANumeroEtablissement, uint32_t& ANumeroCree) override;
  // The link must exist and the table must allow its deletion.
  void Supprimer(uint32_t ANumeroRelationOptionEtablissement) override;
  // Its partial result counts the links deleted.
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelationOptionEtablissement,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationOptionEtablissement& Xi() const;
};
