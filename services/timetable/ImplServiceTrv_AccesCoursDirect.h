#pragma once
// The six low-level course operations (IServiceCours_DirectBasNiveau):
// create, modify and delete one course row, and create, modify and delete
// one course-resource link, each keeping consistent the rows that depend on
// it (father-child links, violations, labels, cancellations, lesson book,
// substitutions, rights precisions, ...). Every service that writes courses
// derives from this class and calls these operations directly; the class
// itself registers nothing (the product's course service registers the
// interface). Council courses (StatutCours ConseilDeClasse) are announced
// under the API object "conseil" before and after each change, unless the
// base is in simulation. The dependent services are fetched through their
// getters at each call; their array operations get OOT_AnnulerSiErreur, so
// the first refusal raises and the enclosing transaction rolls back.
// Main thread only; its transactions nest inside the caller's.
#include <cstdint>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Cours_Direct.h"

class TXiCours;
enum TypeOperation : uint8_t;

class TServiceAccesCoursDirect : public TServiceLocal, public IServiceCours_DirectBasNiveau {
  MK_CLASSE(TServiceAccesCoursDirect);

 public:
  TServiceAccesCoursDirect(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  // Registers nothing: the services deriving from this class register their
  // own interfaces.
  void EnregistrerProxies() override;

  // The course row from the record: its references checked, a new course
  // identifier when it has none, its automatic alternation computed, then
  // inserted as given (AIdentPrive: the record's own Ident, no check) or
  // created by the table; a child gets its father-child link, any other
  // course becomes its own father. The record receives the completed fields.
  uint32_t DoCreerCours(TypeCours& AContenuCours, bool AIdentPrive) override;
  // The course rewritten from the record (stamped now), in one transaction:
  // a child that stops being one loses its father-child link, a father whose
  // distribution fields change becomes Personnalise, the labels follow the
  // weeks removed and added.
  void DoModifierCours(uint32_t ANumeroCours, TypeCours& AContenuCours) override;
  // The course and every row that depends on it, in one transaction.
  void DoSupprimerCours(uint32_t ANumeroCours, bool AIdentPrive) override;
  void DoModifierRelationCoursRessource(uint32_t ANumeroRelation,
                                        TypeRelationCoursRessource& AContenuRelation) override;
  uint32_t DoCreerRelationCoursRessource(TypeRelationCoursRessource& AContenuRelation) override;
  // The link, its precision entries, and the weeks of the link taken off the
  // cancellations that the absence of its resource (or of its class, for
  // the last part of a class in the course) put on the course.
  void DoSupprimerRelationCoursRessource(uint32_t ANumeroRelation) override;

  // The course's row; EReferenceInvalide "Référence %s %u invalide lors de :
  // accès cours" when the number has none.
  void LireCours(uint32_t ANumeroCours, TypeCours& ACours) const;
  // The course's row, or False (and the blank record) when it has none.
  bool TryLireCours(uint32_t ANumeroCours, TypeCours& ACours) const;

  // Tells the change hook registered program-wide, when there is one, that
  // courses or their labels changed (the course operations, and the label
  // links' creations and deletions); nothing otherwise.
  static void AnnoncerChangement();

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  TXiCours& XiCours() const;

 private:
  void VerifierReferencesCours(const TypeCours& ACours) const;
  void VerifierReferencesRelation(const TypeRelationCoursRessource& ARelation) const;
  void CalculerAlternanceAutomatique(TypeCours& ACours) const;
  // The "conseil" announcement of a council course (nothing for another
  // course, nor in simulation).
  void NotifierConseil(const TypeCours& ACours, TypeOperation AOperation, uint32_t ANumeroCours) const;
  void SupprimerDependancesCours(uint32_t ANumeroCours);
  // The course stamped after a change of its resources; its father (itself
  // for a father) also gets the own-resources flag.
  void ToucherCours(uint32_t ANumeroCours);
};
