#pragma once
// The journal of the operations performed on the base (creation,
// conversion, import), one row each. Plain registration, mask 10. Main
// thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_InformationBase.h"

class TXiInformationBase;

class TServiceInformationBase final : public TServiceLocal, public IServiceInformationBase {
  MK_CLASSE(TServiceInformationBase);

 public:
  TServiceInformationBase(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // With AVraimentSurModele the record created as given; without, a row of
  // the table's defaults (now, the running application, IBR_Ok) taking only
  // the record's Operation, ResultatOperation, ComplementInfo and BaseInfo.
  void CreerSurModele(TypeInformationBase& AInformationBase, bool AVraimentSurModele, uint32_t& ANumeroCree) override;
  void Creer(TypeInfoBaseOperation AOperation, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceInformationBase);
  // Only the row's existence is checked.
  void Supprimer(uint32_t ANumeroInformationBase) override;
  // Every row, in ascending number order, as SupprimerTableau.
  IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiInformationBase& Xi() const;
};
