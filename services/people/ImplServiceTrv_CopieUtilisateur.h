#pragma once
// The school base's copies of the users base's users and user groups, which
// right precisions name (a school base row cannot refer to another base).
// Two services, plain registration, mask 10:
// - TServiceCopieGroupeUtilisateur: rename, delete (its members detached and
//   its precisions deleted first), and bring every group copy in line with
//   the users base's groups;
// - TServiceCopieUtilisateur: rename, hand a user's precisions to another,
//   detach from the group, delete (its precisions first), and bring every
//   user copy in line with the users base's users.
// The synchronisations read the live users base (I_GestionBaseUtilisateurs)
// and write the copies through their tables; without a users base they
// raise EOperationNonApplicable before anything changes. Main thread only.
#include <cstdint>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_CopieUtilisateur.h"

class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;

class TServiceCopieGroupeUtilisateur final : public TServiceLocal, public IServiceCopieGroupeUtilisateur {
  MK_CLASSE(TServiceCopieGroupeUtilisateur);

 public:
  TServiceCopieGroupeUtilisateur(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  MK_OPERATIONS_GENEREES(TServiceCopieGroupeUtilisateur);
  // Checked as deletable, then in one transaction: each member copy
  // detached through IServiceCopieUtilisateur, the group's right precisions
  // deleted together through IServicePrecisionDroit, the row deleted.
  void Supprimer(uint32_t ANumeroCopieGroupeUtilisateur) override;
  // In one transaction: each group of the users base, in its table's order,
  // keeps (and names after itself) the copy linked to it; the groups left
  // take an unlinked copy of their name or a new one; the copies no group
  // took lose their link and keep their precisions. With
  // AEtCopieUtilisateur, IServiceCopieUtilisateur.Synchroniser runs next,
  // in the same transaction.
  void Synchroniser(bool AEtCopieUtilisateur) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiCopieGroupeUtilisateur& Xi() const;
};

class TServiceCopieUtilisateur final : public TServiceLocal, public IServiceCopieUtilisateur {
  MK_CLASSE(TServiceCopieUtilisateur);

 public:
  TServiceCopieUtilisateur(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  MK_OPERATIONS_GENEREES(TServiceCopieUtilisateur);
  // Both numbers checked as live copies (0 refused) before anything; then
  // in one transaction the user's right precisions given to ARemplacant
  // together through IServicePrecisionDroit. The copies stay as they are.
  void TransfererA(uint32_t ANumeroCopieUtilisateur, uint32_t ARemplacant) override;
  // Checked as modifiable, then left without group copy.
  void AffecterCopieGroupeParDefautANumero(uint32_t ANumeroCopieUtilisateur) override;
  // Checked as deletable, then in one transaction: the user's right
  // precisions deleted together through IServicePrecisionDroit, the row
  // deleted (the table refuses while a staff member points to it).
  void Supprimer(uint32_t ANumeroCopieUtilisateur) override;
  // In one transaction: each user of the users base, in its table's order,
  // keeps the copy linked to it, named after it and pointing to the copy of
  // its group in the current server profile (0 for none); the users left
  // take an unlinked copy of their name or a new one; the copies no user
  // took lose their link, and their group copy when it is gone.
  void Synchroniser() override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiCopieUtilisateur& Xi() const;
};
