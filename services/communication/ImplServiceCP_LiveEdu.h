#pragma once
// TServiceLiveEdu: the records of the accounts of the outside mail and
// identity service for schools, one row per account, following it from the
// creation request to its success or failure and through the later changes
// of address and password. A password is kept only scrambled in its row
// (upper-cased first) and goes nowhere else: never into a message, a trace
// or a journal. Each operation runs in its own transaction; the results
// stay nil. Common to all products, created as it is and registered for
// every kind of client. Main thread only.
#include <cstdint>
#include <functional>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceCP_LiveEdu.h"

class TServiceLiveEdu final : public TServiceCP, public IServiceLiveEdu {
  MK_CLASSE(TServiceLiveEdu);

 public:
  // ABase: the school base object, whose LiveEdu table the service changes;
  // ANetBase is not used.
  TServiceLiveEdu(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // A new record in the creation-requested state.
  void Creer(const Chaine& AEmail, const Chaine& AMotDePasse, uint32_t& ANumeroCree) override;
  // The account exists: its identifier kept, the record in the normal state
  // (the details of an earlier failure stay).
  IPtr<IResultat> ModifierSurSuccesCreation(uint32_t ANumeroLiveEdu, const Chaine& AGuid) override;
  // The creation failed: the error kept in the details, the record in the
  // failed state (identifier and address stay).
  IPtr<IResultat> ModifierSurEchecCreation(uint32_t ANumeroLiveEdu, const Chaine& AErreur) override;
  // The address, the password: the state stays.
  IPtr<IResultat> ModifierEmail(uint32_t ANumeroLiveEdu, const Chaine& AEmail) override;
  IPtr<IResultat> ModifierMotDePasse(uint32_t ANumeroLiveEdu, const Chaine& AMotDePasse) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiLiveEdu& Table() const;
  // The record checked as modifiable, then in a transaction read, changed by
  // AChangement, written.
  void Changer(uint32_t ANumeroLiveEdu, const std::function<void(TypeLiveEdu&)>& AChangement);
};
