#pragma once
// The services of the administrative import's mirror tables over divisions,
// groups, constants and disciplines. The mirror rows are changed as the
// import gives them: a one-field change reads the row (a missing row raises
// the table's missing-article error), sets the field and writes it back,
// with no modifiability check and no transaction; a field that names a row
// of another table is looked up in that table first. A deletion checks that
// the row exists, then, in one transaction, detaches or deletes what points
// to the row, through the services of those tables, and deletes the row
// last; any failure rolls all of it back. Each service registers its main
// interface with the mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_ConstanteGEP.h"
#include "services/interfaces/ServiceTrv_DisciplineGEP.h"
#include "services/interfaces/ServiceTrv_DivisionGEP.h"
#include "services/interfaces/ServiceTrv_GroupeGEP.h"

class TXiConstanteGEP;
class TXiDisciplineGEP;
class TXiDivisionGEP;
class TXiGroupeGEP;

class TServiceConstanteGEP final : public TServiceLocal, public IServiceConstanteGEP {
  MK_CLASSE(TServiceConstanteGEP);

 public:
  TServiceConstanteGEP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeConstanteGEP& AConstanteGEP, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceConstanteGEP);
  // Nothing refers to a constant: the row alone, in a transaction.
  void Supprimer(uint32_t ANumeroConstanteGEP) override;
  // Every row of the table, through SupprimerTableau.
  IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiConstanteGEP& Xi() const;
};

class TServiceDisciplineGEP final : public TServiceLocal, public IServiceDisciplineGEP {
  MK_CLASSE(TServiceDisciplineGEP);

 public:
  TServiceDisciplineGEP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeDisciplineGEP& ADisciplineGEP, uint32_t& ANumeroCree) override;
  // The table's default row with the code.
  void Creer(const Chaine& ANom, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceDisciplineGEP);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiDisciplineGEP& Xi() const;
};

class TServiceDivisionGEP final : public TServiceLocal, public IServiceDivisionGEP {
  MK_CLASSE(TServiceDivisionGEP);

 public:
  TServiceDivisionGEP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeDivisionGEP& ADivisionGEP, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceDivisionGEP);
  // The import's teacher must exist (0: none).
  void ModifierProfesseurGEP(uint32_t ANumeroDivisionGEP, uint32_t ANumeroProfPrincipal) override;
  // The base establishment must exist (0 refused).
  void ModifierEtablissementBase(uint32_t ANumeroDivisionGEP, uint32_t ANumeroEtablissementBase) override;
  // The contract must exist (0: none).
  void ModifierContrat(uint32_t ANumeroDivisionGEP, uint32_t ANumeroContrat) override;
  // In one transaction: the pupils' division name (every pupil with that
  // name, whatever its establishment), the import's pupils, the classes and
  // the class parts detached; the division's modules deleted; a whole
  // division's parts deleted (each its own cascade; one that fails stays
  // and the rest go on); the group relations and the import's teaching
  // services of the division deleted; the division last. A part left over
  // still links to the division, so the table then refuses the division and
  // the whole deletion is undone.
  void Supprimer(uint32_t ANumeroDivisionGEP) override;
  // Parts before whole divisions: the numbers are deleted from the last to
  // the first in the order of (part flag, name), so that a part listed with
  // its division is not left to the division's cascade. Numbers that
  // designate no division are tried first, so that under
  // OOT_AnnulerSiErreur a wrong number stops the array before anything is
  // deleted.
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauDivisionsGEP,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiDivisionGEP& Xi() const;
};

class TServiceGroupeGEP final : public TServiceLocal, public IServiceGroupeGEP {
  MK_CLASSE(TServiceGroupeGEP);

 public:
  TServiceGroupeGEP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeGroupeGEP& AGroupeGEP, uint32_t& ANumeroCree) override;
  // The table's default row with the establishment (not looked up) and the
  // name.
  void Creer(uint32_t ANumeroEtablissementBase, const Chaine& ANom, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceGroupeGEP);
  // The base establishment must exist (0 refused).
  void ModifierEtablissementBase(uint32_t ANumeroGroupeGEP, uint32_t ANumeroEtablissementBase) override;
  // The contract must exist (0: none).
  void ModifierContrat(uint32_t ANumeroGroupeGEP, uint32_t ANumeroContrat) override;
  // In one transaction: the school groups detached, the group's component
  // relations, pupil relations and the import's teaching services deleted,
  // the group last.
  void Supprimer(uint32_t ANumeroGroupeGEP) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiGroupeGEP& Xi() const;
};
