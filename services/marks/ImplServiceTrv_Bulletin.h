#pragma once
// The report-card layouts: which identity data, marks, appreciations,
// absences and signatures a class's report cards show, with which header.
// The built-in "Standard" layout may be rewritten whole or given another
// header, never renamed nor deleted; deleting another layout moves the
// class-period links that use it to "Standard" first, all in one
// transaction (a link whose marks or appreciations are closed keeps its
// layout, and then the deletion fails whole). Rewriting a layout whole
// keeps the school's ECTS management in step with the layouts that show
// ECTS credits. Plain registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Bulletin.h"

class TServiceBulletin final : public TServiceLocal, public IServiceBulletin {
  MK_CLASSE(TServiceBulletin);

 public:
  TServiceBulletin(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given.
  void CreerSurModele(TypeBulletin& ABulletin, uint32_t& ANumeroCree) override;
  // The table's default layout under that name.
  void Creer(const Chaine& ANom, uint32_t& ANumeroCree) override;
  // The caller's record, its absence options tidied (no refinement of an
  // absence display that is off) and given the stored Ident, replaces the
  // row; no modifiability check, so "Standard" takes it. Then the ECTS
  // management follows: on when the record shows ECTS credits and it was
  // off, off when it was on and no layout shows them any more. An absent
  // row raises "Article inexistant" and nothing is written.
  void Modifier(uint32_t ANumeroBulletin, TypeBulletin& ABulletin) override;
  MK_OPERATIONS_GENEREES(TServiceBulletin);
  // Refused on "Standard"; see above.
  void Supprimer(uint32_t ANumeroBulletin) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiBulletin& Xi() const;
};
