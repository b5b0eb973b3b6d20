#pragma once
// The constraint violations of the timetable and the courses that take part
// in each. Plain registration, mask 10. The records are written whole as
// the caller gives them (their Ident included: a record that names another
// Ident than the stored row's is refused by the table); a course link gets
// its course's father, and its accomplice's father when it has one, from the
// courses themselves. A violation's deletion takes its course links with it
// in one transaction. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Violation.h"

class TXiRelationViolationCours;
class TXiViolation;

class TServiceViolation final : public TServiceLocal, public IServiceViolation {
  MK_CLASSE(TServiceViolation);

 public:
  TServiceViolation(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeViolation& AViolation, uint32_t& ANumeroCree) override;
  // The link's fathers filled in, its references checked
  // (EExceptionReferencementInvalide, nothing created), the link created;
  // the caller's record comes back filled.
  void CreerRelationCoursSurModele(TypeRelationViolationCours& ARelation, uint32_t& ANumeroCree) override;
  // The violation must exist; then the caller's record written unchanged.
  void ModifierSurModele(uint32_t ANumeroViolation, TypeViolation& AViolation) override;
  // The link must exist; then filled as on creation and written.
  void ModifierRelationCoursSurModele(uint32_t ANumeroRelationViolationCours,
                                      TypeRelationViolationCours& ARelation) override;
  // The link must exist; then deleted.
  void SupprimerRelationCours(uint32_t ANumeroRelationViolationCours) override;
  // The violation must exist; then, in one transaction, its course links in
  // their table's order, then the violation.
  void Supprimer(uint32_t ANumeroViolation) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiViolation& Xi() const;
  TXiRelationViolationCours& XiRelations() const;
  // The steps a course link goes through before it is written:
  // FNumeroCoursPere from its course, and FNumeroPereDeCompliceEsclave from
  // its accomplice when it names one (left as given otherwise), then its
  // references checked; the record is left as given when the check fails.
  void RemplirRelationCours(TypeRelationViolationCours& ARelation) const;
};
