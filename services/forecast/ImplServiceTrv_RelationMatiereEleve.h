#pragma once
// The pupils' options: the subjects a pupil takes, ranked from 1 to 12, for
// the current year and for the previous one. A subject is added at a rank
// either by moving the options from that rank down by one (the whole move
// done in one transaction, refused when an option would go past rank 12)
// or by giving it to the first option at or after the rank. Plain
// registration, mask 10. The array operations count no success: their
// partial results show a success count of 0. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationMatiereEleve.h"

class TXiRelationMatiereEleve;

class TServiceRelationMatiereEleve final : public TServiceLocal, public IServiceRelationMatiereEleve {
  MK_CLASSE(TServiceRelationMatiereEleve);

 public:
  TServiceRelationMatiereEleve(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The highest rank an option may hold.
  static constexpr uint32_t cRangMaximum = 12;

  // The row as given (the table checks its references and its keys).
  void CreerSurModele(TypeRelationMatiereEleve& ARelationMatiereEleve, uint32_t& ANumeroCree) override;
  // The table's defaults with the five values; the table's checks only.
  void Creer(uint32_t ANumeroMatiere, uint32_t ANumeroEleve, uint32_t AOrdre, TypeGenreAnnee AGenreAnnee,
             TypeModaliteDElection AModaliteDElection, uint32_t& ANumeroCree) override;
  // The subject must exist (0 refused); the link gets it with the election
  // mode.
  void ModifierMatiere(uint32_t ANumeroRelationMatiereEleve, uint32_t ANumeroMatiere,
                       TypeModaliteDElection AModaliteDElection) override;
  MK_OPERATIONS_GENEREES(TServiceRelationMatiereEleve);
  IPtr<IResultat> ModifierGenreAnneeTableau(TOpenArray<uint32_t> ATableauRelationsMatiereEleve,
                                            TypeGenreAnnee AGenreAnnee, TypeOptionOperationTableau AOption) override;
  // The subject must exist (0 refused); then one option per pupil, first
  // to last, each failure recorded in a partial result
  // (TResultatBaseCreationTableauPartielleAPartirEleve) over the pupils.
  // ARelationsCrees receives the links made, in order, also when the
  // operation ends by an exception.
  IPtr<IResultat> CreerDepuisTableauEleves(uint32_t ANumeroMatiere, TOpenArray<uint32_t> ATableauEleves,
                                           uint32_t AOrdre, TypeGenreAnnee AGenreAnnee,
                                           TypeModaliteDElection AModaliteDElection, TCardinalDynArray& ARelationsCrees,
                                           TypeOptionOperationTableau AOption) override;
  // The link must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationMatiereEleve) override;
  // The subject and the pupil must exist (0 refused). In one transaction:
  // with AReInitOptions the pupil's options of the year kind go first;
  // a pupil who has the subject for the year kind is left alone
  // (ANumeroCree unwritten); otherwise the subject takes rank AOrdre, each
  // option of the following occupied ranks moves down one rank (every link
  // it reaches takes the election mode), and the last one moved is created
  // at the first free rank, which ANumeroCree receives. A refused move, or
  // an option that would go past rank 12, undoes the whole call and raises
  // (the refusal, or "Modification impossible").
  void AjouterMatiereALEleveJV(uint32_t ANumeroMatiere, uint32_t ANumeroEleve, uint32_t AOrdre,
                               TypeGenreAnnee AGenreAnnee, bool AReInitOptions,
                               TypeModaliteDElection AModaliteDElection, uint32_t& ANumeroCree) override;
  // ANumeroCree := 0. A pupil who has the subject for the year kind is left
  // alone; otherwise the first of the pupil's options of the year kind at
  // rank AOrdre or above takes the subject, or, when there is none, the
  // option is created at AOrdre ("Modification impossible" above rank 12).
  void AjouterMatiereALEleveQEL(uint32_t ANumeroMatiere, uint32_t ANumeroEleve, uint32_t AOrdre,
                                TypeGenreAnnee AGenreAnnee, TypeModaliteDElection AModaliteDElection,
                                uint32_t& ANumeroCree) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationMatiereEleve& Xi() const;
};
