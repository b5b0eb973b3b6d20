#pragma once
// TServiceRelationRessourceEleve: the product's assignments of pupils to
// classes and groups over dates (IServiceRelationRessourceEleve, mask 8),
// above the school layer's memberships service whose creation, replacement
// and destruction it uses. Dates are whole days (a time of day is dropped)
// and a period [start, end] holds both ends; a start after the end asks for
// nothing. A pupil's memberships of one class or group never overlap, and
// two of them that touch (one ending the day before the other starts) are
// merged into one. Around the memberships it keeps in line the group's
// per-class teaching services, the group's marking kind, the pupil's marks
// in the group and his competence links. Each operation that changes more
// than one row runs in one transaction, rolled back whole on an exception.
// It registers its interface only while nothing is registered under the
// GUID, so that a proxy announced by the main server keeps serving. Main
// thread only.
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "services/interfaces/ServiceVlm_RelationRessourceEleve.h"
#include "services/structure/ImplServiceTrv_RelationRessourceEleve.h"

class TServiceRelationRessourceEleve final : public TServiceRelationRessourceEleveTrv,
                                             public IServiceRelationRessourceEleve {
  MK_CLASSE(TServiceRelationRessourceEleve);

 public:
  TServiceRelationRessourceEleve(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The pupil must exist (0 refused), the class too unless 0. With a class,
  // the pupil is in it over the period, in no other class then: the parts
  // of his other classes outside the period stay, and so does the leading
  // part of a changed membership up to his last assessment in it. With
  // class 0 he leaves his groups and his classes over the period. Then the
  // touching memberships are merged, his competence links follow a change
  // of his last class of the year, and the per-class services of his
  // groups follow the classes he joined or left.
  void AffecterEleveALaClasse(uint32_t ANumeroEleve, uint32_t ANumeroClasse, TDateTime ADateDebut,
                              TDateTime ADateFin) override;
  // The array form over AffecterEleveALaClasse, its successes counted, on
  // the pupil table.
  IPtr<IResultat> AffecterClasseTableauEleves(TOpenArray<uint32_t> ATableauEleves, uint32_t ANumeroClasse,
                                              TDateTime ADateDebut, TDateTime ADateFin,
                                              TypeOptionOperationTableau AOption) override;
  // The group and the pupil must exist (0 refused). The pupil is in the
  // group over the whole period (memberships extended or created, then
  // merged); the group gets, for each of the pupil's classes over the
  // period, the per-class services it lacks (a refusal ignored); the
  // group's marking kind is recomputed; a new membership gives the pupil his
  // modern-language links when the group is linked to that pillar (a
  // refusal ignored).
  void AjouterEleveAuGroupe(uint32_t ANumeroEleve, uint32_t ANumeroGroupe, TDateTime ADateDebut,
                            TDateTime ADateFin) override;
  // The array form over AjouterEleveAuGroupe, its successes counted, on the
  // group table.
  IPtr<IResultat> AjouterEleveAuTableauGroupes(TOpenArray<uint32_t> ATableauGroupe, uint32_t ANumeroEleve,
                                               TDateTime ADateDebut, TDateTime ADateFin,
                                               TypeOptionOperationTableau AOption) override;
  // The pupil and the group must exist (0 refused): SupprimerRelationGroupeEleve
  // over each of the pupil's memberships of the group in the period, then
  // the group's marking kind recomputed.
  void SupprimerEleveDuGroupe(uint32_t ANumeroEleve, uint32_t ANumeroGroupe, TDateTime ADateDebut,
                              TDateTime ADateFin) override;
  // The array forms (modification, successes counted, on the membership
  // table) of the change of one membership's start (a class membership
  // takes along the starts of the pupil's group memberships within it that
  // begin before the new start) and of its end (the membership must be
  // modifiable).
  IPtr<IResultat> ModifierDateDebutTableau(TOpenArray<uint32_t> ATableauRelationRessourceEleve, TDateTime ADateDebut,
                                           TypeOptionOperationTableau AOption) override;
  MK_OPERATIONS_GENEREES(TServiceRelationRessourceEleve);
  // The membership must exist; nothing when it is no group membership or
  // lies outside the period. The period, cut to the membership: the pupil's
  // marks on the group's assessments in it deleted (a refusal ignored), the
  // membership destroyed, shortened or split around it; the group's
  // services of the pupil's classes that no pupil of the group is left in
  // deleted, and the group's marking kind recomputed (refusals ignored).
  void SupprimerRelationGroupeEleve(uint32_t ANumeroRelation, TDateTime ADateDebut, TDateTime ADateFin) override;
  // The membership must exist and be deletable; deleted by the table; for a
  // class membership, the group services of the class that no pupil of the
  // group is left in over the year are deleted. The three flags change
  // nothing.
  void Supprimer(uint32_t ANumeroRelationRessourceEleve, bool AGestionParEleve, bool ASupprimerLiensAuto,
                 bool AGestionEleveDelegue) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  void ChangerDeClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut, TDateTime AFin);
  void RetirerDesClasses(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);
  // The pupil's touching memberships of the resource around the period
  // merged.
  void Fusionner(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut, TDateTime AFin);
  // The per-class services of the pupil's groups over the period after he
  // joined the classes AEntrees and left the classes ASorties.
  void AjusterServicesDeGroupes(uint32_t AEleve, TDateTime ADebut, TDateTime AFin, const TypeEnsembleCardinal& AEntrees,
                                const TypeEnsembleCardinal& ASorties);
  void ModifierDateDebut(uint32_t ANumeroRelation, TDateTime ADateDebut);
  void ModifierDateFin(uint32_t ANumeroRelation, TDateTime ADateFin);
};
