#pragma once
// The option combinations of the orientation offer. Plain registration,
// mask 10. The whole-row change checks no modifiability; a deletion, in one
// transaction, takes the combination's speciality links and leaves the
// pupils' orientation rows that named it without one, each through its
// service on the service's own list. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Option.h"

class TXiOption;

class TServiceOption final : public TServiceLocal, public IServiceOption {
  MK_CLASSE(TServiceOption);

 public:
  TServiceOption(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with the three names.
  void Creer(const Chaine& AOpt1, const Chaine& AOpt2, const Chaine& AOpt3, uint32_t& ANumeroCree) override;
  // The caller's record takes the stored Ident (EExceptionArticleInexistant
  // when there is no row), then replaces the row.
  void Modifier(uint32_t ANumeroOption, TypeOption& AOption) override;
  // The combination must exist (0 refused); then in one transaction, every
  // list taken first: its speciality links deleted one by one through their
  // service (which takes their establishments with them), the pupils'
  // orientation rows naming it read and written back through their service
  // with no option, then the combination. A list found empty makes no call;
  // any refusal undoes everything and reaches the caller.
  void Supprimer(uint32_t ANumeroOption) override;
  MK_OPERATIONS_GENEREES(TServiceOption);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiOption& Xi() const;
};
