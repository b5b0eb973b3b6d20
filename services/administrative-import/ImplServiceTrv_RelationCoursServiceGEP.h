#pragma once
// Which imported teaching service (administrative import) a timetable
// course corresponds to. The deletions undo what the correspondence did:
// the imported service goes back to not handled, the group name that it
// put on the course's teacher link is cleared, and the class, class part or
// group loses its imported division or group. Plain registration, mask 10.
// The other services come from the service's own list. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationCoursServiceGEP.h"

class TXiRelationCoursServiceGEP;

class TServiceRelationCoursServiceGEP final : public TServiceLocal, public IServiceRelationCoursServiceGEP {
  MK_CLASSE(TServiceRelationCoursServiceGEP);

 public:
  TServiceRelationCoursServiceGEP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row as given (the table checks its references).
  void CreerSurModele(TypeRelationCoursServiceGEP& ARelationCoursServiceGEP, uint32_t& ANumeroCree) override;
  // The table's defaults with the course and the imported service; the
  // table's checks only.
  void Creer(uint32_t ANumeroCoursQel, uint32_t ANumeroServiceGEP, uint32_t& ANumeroCree) override;
  // The resource's ties to the import undone (a group's imported group, a
  // class's or class part's imported division unless it also belongs to a
  // group other than ANumeroGroupeReference, in which case nothing at all
  // is done), then the correspondences of its courses removed
  // (EnleverCorrespondancesCoursNumero, course by course). All of it in one
  // transaction: a failure leaves the resource and every correspondence as
  // they were.
  void SupprimerCorrespondancesRessource(const TypeGenreRessource& AGenreRessource, uint32_t ANumeroRessource,
                                         uint32_t ANumeroGroupeReference) override;
  // SupprimerCorrespondancesRessource for the resource itself and the
  // resources tied to it (a class's or class part's groups; with
  // AAussiLesPartiesLiees a group's components, a class's parts or the parts
  // linked to a class part), in the ties' order, each on its own.
  void SupprimerCorrespondancesRessourcesLieesA(const TypeGenreRessource& AGenreRessource, uint32_t ANumeroRessource,
                                                uint32_t ANumeroGroupeReference, bool AAussiLesPartiesLiees) override;
  // For a normal course only: each of its correspondences, in order, sets
  // its imported service back to not handled, clears the teacher link's
  // group name when it is the imported group's, then goes (Supprimer).
  void EnleverCorrespondancesCoursNumero(uint32_t ANumeroCours) override;
  // The correspondence must exist (0 refused, before anything changes). In
  // one transaction: the course's single teacher link loses its group name
  // when that name is the one of the imported group the correspondence's
  // service teaches (a normal course that is no child), then the row goes.
  void Supprimer(uint32_t ANumeroRelationCoursServiceGEP) override;
  MK_OPERATIONS_GENEREES(TServiceRelationCoursServiceGEP);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationCoursServiceGEP& Xi() const;
  // The course's teacher link over all weeks, when it has exactly one; 0
  // otherwise.
  uint32_t RelationProfesseurUnique(uint32_t ANumeroCours) const;
  // That link's group name cleared through the course resources' service;
  // nothing when the course has no single teacher link.
  void EffacerNomGroupe(uint32_t ANumeroCours);
  // The ties of the resource to the import undone; False when the resource
  // is to be left alone, correspondences included.
  bool DetacherRessource(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                         uint32_t ANumeroGroupeReference);
};
