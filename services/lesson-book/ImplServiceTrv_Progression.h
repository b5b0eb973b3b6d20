#pragma once
// The teachers' progressions: a plan of teaching for a subject at a level,
// with its tree of folders (the progression folders' service) and the
// teachers who share it (their links' service). Creation for a teacher, the
// default progression of a subject service (one per set of teachers, made
// only when none of exactly those teachers exists yet), the copy of one
// progression's root folders onto another, and the deletion with its
// folders and links. Plain registration, mask 10. Every creator and the copy
// run in one transaction each, nested in the caller's, and raise their first
// failure; no method answers a partial result but SupprimerTableau. Main
// thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Progression.h"

class TXiProgression;

class TServiceProgression final : public TServiceLocal, public IServiceProgression {
  MK_CLASSE(TServiceProgression);

 public:
  TServiceProgression(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The caller's record created as given.
  void CreerSurModele(TypeProgression& AProgression, uint32_t& ANumeroCree) override;
  // The table's defaults with the four values, then, with
  // AArborescenceParDefaut, the folder service's default folders; the
  // progression goes if they cannot be made.
  void Creer(const Chaine& ATitre, uint32_t ANumeroNiveau, uint32_t ANumeroMatiere, const Chaine& AReferenceBO,
             bool AArborescenceParDefaut, uint32_t& ANumeroCree) override;
  // The teacher must exist (EExceptionArticleInexistant, 0 refused, before
  // any change); then Creer and the teacher's link, in one transaction.
  void CreerDeProfesseur(uint32_t ANumeroProfesseur, const Chaine& ATitre, uint32_t ANumeroNiveau,
                         uint32_t ANumeroMatiere, const Chaine& AReferenceBO, bool AArborescenceParDefaut,
                         uint32_t& ANumeroCree) override;
  // The service must exist (EExceptionArticleInexistant, 0 refused). With
  // its teachers (its own and its co-teachers', the empty teacher left out),
  // a level and a subject: unless a progression of that level and subject
  // has exactly those teachers, one titled "<level> - <subject>" is made for
  // the lowest-numbered teacher and linked to the others, and ANumeroCree
  // receives it. Otherwise nothing is made and ANumeroCree is left as it
  // was.
  void CreerParDefautDeService(uint32_t ANumeroService, uint32_t& ANumeroCree) override;
  // CreerParDefautDeService for every subject service, each in its own
  // transaction: the first failure stops the loop, the services done before
  // keep their progressions.
  void CreerParDefaut() override;
  // Both progressions must exist (EExceptionArticleInexistant). In one
  // transaction, each root folder of the source whose Ordre is above 0
  // copied with its subtree to the root of the destination, in the
  // source's order.
  void CopierProgressionSrceSurDest(uint32_t ANumeroProgressionSrce, uint32_t ANumeroProgressionDest) override;
  MK_OPERATIONS_GENEREES(TServiceProgression);
  // The progression must exist and be deletable; then in one transaction:
  // its folders whose Ordre is above 0 (with their external files when
  // asked), its teachers' links, the progression.
  void Supprimer(uint32_t ANumeroProgression, bool ASuppressionFichierExterne) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiProgression& Xi() const;
};
