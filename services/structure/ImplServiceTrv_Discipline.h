#pragma once
// The disciplines: the teaching fields to which subjects, teachers,
// inspectors and the next year's forecast refer. Guarded registration, mask
// 10: a proxy of the interface registered before (the main server's, on the
// published base) stays and serves; the local-only IServiceIntegriteDiscipline
// is always added and answers from the base this service works on. A
// deletion first empties the discipline of every row that refers to it,
// through each table's service, in a fixed order. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Discipline.h"
#include "services/interfaces/ServiceTrv_IntegriteDiscipline.h"

class TXiDiscipline;

class TServiceDiscipline final : public TServiceLocal, public IServiceDiscipline, public IServiceIntegriteDiscipline {
  MK_CLASSE(TServiceDiscipline);

 public:
  TServiceDiscipline(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row created as given (the table keeps the codes unique).
  void CreerSurModele(TypeDiscipline& ADiscipline, uint32_t& ANumeroCree) override;
  void Creer(const Chaine& ANom, const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceDiscipline);
  // The mirror row must exist (0 allowed).
  void ModifierDisciplineGEP(uint32_t ANumeroDiscipline, uint32_t ANumeroDisciplineGEP) override;
  // Every discipline that EstSupprimable lets go, in the order of the codes,
  // deleted as an array operation; the others are skipped and not counted.
  IPtr<IResultat> SupprimerNonUtilisees(TypeOptionOperationTableau AOption) override;
  // In one transaction: the discipline emptied in subject/MEF relations,
  // forecast structures, services and teachers, subjects, teachers (field,
  // then recruitment field), forecast class structures and
  // discipline/structure relations, its inspector relations deleted, then
  // the row; each call made even when no row refers to it.
  void Supprimer(uint32_t ANumeroDiscipline) override;

  // ---- IServiceIntegriteDiscipline
  // True when the table allows the deletion and no subject, teacher or
  // inspector relation refers to the discipline.
  bool EstSupprimable(uint32_t ANumeroDiscipline) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiDiscipline& Xi() const;
};
