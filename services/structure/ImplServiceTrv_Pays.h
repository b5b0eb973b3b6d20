#pragma once
// The countries. Plain registration, mask 10. No change is checked for
// modifiability. A deletion, in one transaction, leaves every row that
// named the country without one (contact details, pupils' nationality and
// birth country, the administrative import's pupils, stored contact
// details, teachers, the administrative import's guardians), each through
// its table's service: the contact details' and the administrative import
// pupils' on the school base object's list, the others on the service's
// own. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Pays.h"

class TXiPays;

class TServicePays final : public TServiceLocal, public IServicePays {
  MK_CLASSE(TServicePays);

 public:
  TServicePays(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with the three texts.
  void Creer(const Chaine& ANom, const Chaine& ANationalite, const Chaine& ACode, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServicePays);
  // The country must exist (0 refused); then in one transaction, every
  // list of rows taken first, in this order, with no country: the contact
  // details; the pupils of that nationality, then those born there; the
  // administrative import's pupils born there, then those of that
  // nationality, one by one; the stored contact details; the teachers; the
  // administrative import's guardians, one by one; then the country is
  // deleted. A list found empty makes no call; any refusal undoes
  // everything and reaches the caller.
  void Supprimer(uint32_t ANumeroPays) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiPays& Xi() const;
};
