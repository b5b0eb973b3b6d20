#pragma once
// The labels of the courses, one per course and week (the table's unique
// key). They follow what really changes a course: on a normal course a
// label is stored only on a week where the course is modified (cancelled,
// replaced, in a council session, a holiday...), a label that says what the
// course already shows is not stored, and the weeks where the course is back
// to normal lose theirs. Every creation and deletion of a link is told to
// the change hook registered program-wide, when there is one. Plain
// registration, mask 10. The methods that change several links do it in one
// transaction; the creation and the deletion of one link open none.
// Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationCoursEtiquette.h"

class TXiRelationCoursEtiquette;

class TServiceRelationCoursEtiquette final : public TServiceLocal, public IServiceRelationCoursEtiquette {
  MK_CLASSE(TServiceRelationCoursEtiquette);

 public:
  TServiceRelationCoursEtiquette(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // EExceptionArticleInexistant for a missing course, before anything. On a
  // normal course, a week in which nothing modifies the course gives 0 and
  // creates nothing (no error); otherwise the link from the table's
  // defaults, the label checked by the table.
  void Creer(uint32_t ANumeroCours, uint32_t ANumeroEtiquette, uint32_t ASemaine, uint32_t& ANumeroCree) override;
  // When the weeks added (new minus old) are not empty and every week of
  // the old ones carries one and the same label on the course, that label
  // on each added week that has none, through the list's label service (so
  // the weeks rule of Creer holds).
  void AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(uint32_t ANumeroCours, const TypeDomaine& AAncienDomaine,
                                                             const TypeDomaine& ANouveauDomaine) override;
  // In one transaction: the course and the label checked, the course's link
  // of the week deleted, then the label set unless its reason is the text
  // the course already shows that week.
  void ChangerEtiquetteDuCours(uint32_t ANumeroCours, uint32_t ANumeroEtiquette, uint32_t ASemaine) override;
  // ChangerEtiquetteDuCours for each course, first to last, in one
  // transaction.
  void ChangerEtiquetteDesCours(TOpenArray<uint32_t> ATableauCours, uint32_t ANumeroEtiquette,
                                uint32_t ASemaine) override;
  // Arrays of different lengths: EResultat with a "Modification impossible"
  // result, before anything. A missing course or empty arrays: nothing.
  // Otherwise, in one transaction, ChangerEtiquetteDuCours for each pair
  // whose week is in ADomaine, the others ignored.
  void AffecterEtiquettesSemainesSurCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                          TOpenArray<uint32_t> ANumerosSemaines,
                                          TOpenArray<uint32_t> ATableauEtiquettes) override;
  // On a normal course (EExceptionArticleInexistant when missing), the
  // links of the weeks of ADomaine where the course takes place unchanged,
  // through SupprimerTableau (the first failure raises).
  void SupprimerSiCoursNonAnnule(uint32_t ANumeroCours, const TypeDomaineHebdomadaire& ADomaine) override;
  void Supprimer(uint32_t ANumeroRelationCoursEtiquette) override;
  MK_OPERATIONS_GENEREES(TServiceRelationCoursEtiquette);
  // In one transaction, the built-in label of the council cancellations on
  // each week of ADomaine where the course has no label (through Creer).
  void EtiqueterCoursPourConseilSiPasDeja(uint32_t ANumeroCours, const TypeDomaine& ADomaine) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationCoursEtiquette& Xi() const;
  // The weeks in which the course is modified, whatever the cause.
  TypeDomaine SemainesModifiees(uint32_t ANumeroCours) const;
};
