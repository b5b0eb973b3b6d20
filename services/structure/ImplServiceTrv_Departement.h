#pragma once
// The departments of a school base, to which towns and contact details
// refer. Plain registration, mask 10. The code is normalised at creation
// only (TXiDepartement::FormaterCode); no change checks modifiability. A
// department's deletion merges each of its towns into the town of the same
// name without department when there is one, and leaves the others without
// department. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Departement.h"

class TXiDepartement;

class TServiceDepartement final : public TServiceLocal, public IServiceDepartement {
  MK_CLASSE(TServiceDepartement);

 public:
  TServiceDepartement(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record's code normalised (the caller's record changes too), then
  // the row created.
  void CreerSurModele(TypeDepartement& ADepartement, uint32_t& ANumeroCree) override;
  // The table's defaults, the normalised code and the name, created.
  void Creer(const Chaine& ACode, const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  // The stored row's Ident copied into the caller's record, which is then
  // written as it is (its code not normalised). A missing row raises
  // EExceptionArticleInexistant at the read.
  void Modifier(uint32_t ANumeroDepartement, TypeDepartement& ADepartement) override;
  MK_OPERATIONS_GENEREES(TServiceDepartement);
  // In one transaction: each town of the department merged into its
  // namesake without department (its references moved there, then the town
  // deleted by the towns service) or, without namesake, detached from the
  // department; the contact details that name the department left without
  // one; the department deleted. Any failure undoes everything.
  void Supprimer(uint32_t ANumeroDepartement) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiDepartement& Xi() const;
  // One town of the department being deleted.
  void TraiterVille(uint32_t ANumeroVille);
};
