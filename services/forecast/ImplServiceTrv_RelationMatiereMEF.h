#pragma once
// The subjects taught in each MEF, and the next-year forecast they feed.
// Plain registration, mask 10. A link is a root (its own mother) or the
// daughter of a root; a root that has daughters hands them its forecast
// services and structures. The forecast services (one per forecast class
// of the MEF), the forecast structures (one per duration kind the link
// teaches) and the links between them are changed through their own
// services on this service's list; the methods that change more than the
// link's row run in one transaction each.
// The methods live in two sources: creation, sub-services, activation and
// deletion in ImplServiceTrv_RelationMatiereMEF.cpp; the changes carried to
// the forecast in ImplServiceTrv_RelationMatiereMEFPropagation.cpp.
// Main thread only.
#include <cstdint>
#include <functional>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationMatiereMEF.h"

class TXiRelationMatiereMEF;
struct TypeRelationMatiereMEF;

class TServiceRelationMatiereMEF final : public TServiceLocal, public IServiceRelationMatiereMEF {
  MK_CLASSE(TServiceRelationMatiereMEF);

 public:
  TServiceRelationMatiereMEF(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The link's establishment duration of that kind.
  static TypeDuree& DureeEtablissement(TypeRelationMatiereMEF& ARelation, TypeGenreDureePrev AGenreDuree);

  // ---- Creation, sub-services, activation, deletion
  void CreerSurModele(TypeRelationMatiereMEF& ARelationMatiereMEF, uint32_t& ANumeroCree) override;
  // In one transaction. With a mother: the new link is recorded as its
  // daughter and copies its discipline and head counts. Without: the link
  // is its own root, takes the subject's discipline (or, made from the
  // administrative import of an establishment, the discipline of the
  // subject's imported services there) and head count per group, and the
  // MEF's head count. No forecast row is made.
  void Creer(uint32_t ANumeroRelationMere, uint32_t ANumeroMatiere, uint32_t ANumeroMEF, bool ADepuisGEP,
             uint32_t ANumeroEtablissement, uint32_t& ANumeroCree) override;
  // A daughter of a root (nothing, ANumeroCree untouched, for a daughter):
  // it takes over the root's forecast services, class by class, and the
  // root's remaining services go; the first daughter takes the root's
  // structure links, a later one gets structures of its own.
  void CreerUnSousService(uint32_t ANumeroRelationMere, uint32_t& ANumeroCree) override;
  void ModifierSurModele(uint32_t ANumeroRelationMatiereMEF, TypeRelationMatiereMEF& ARelationMatiereMEF) override;
  MK_OPERATIONS_GENEREES(TServiceRelationMatiereMEF);
  // For each kind asked whose establishment duration is above zero: the
  // link's structure of that kind, made when missing, linked to the link.
  void CreerSiNecessaireStructurePRVPourDureesDuGenre(uint32_t ANumeroRelationMatiereMEF,
                                                      TypeGenresDureePrev AGenresDureePrev) override;
  void CreerStructurePRVEtServicesPrevisionnels(uint32_t ANumeroRelationMatiereMEF) override;
  void ModifierRelationMere(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroRelationMere) override;
  // Nothing when the link is already in that state. Deactivating detaches
  // its structures and removes its forecast services; activating makes
  // them again.
  void GererActivation(uint32_t ANumeroRelationMatiereMEF, bool AActive) override;
  // One manual root link per MEF, timed by the grid's sequence, with its
  // whole-class structure and its forecast services.
  void CreerManuelle(uint32_t ANumeroMatiere, TOpenArray<uint32_t> ATableauMEF) override;
  // The link's structures detached, its forecast services removed, its
  // mother-daughter pairs gone, then the row; the root of a last daughter
  // gets its forecast services and structures back.
  void Supprimer(uint32_t ANumeroRelationMatiereMEF) override;
  // Each forecast service of the link loses its link to it; a service left
  // without link goes, one whose head count was computed is recomputed.
  void SupprimerServicesPrevisionnel(uint32_t ANumeroRelationMatiereMEF) override;

  // ---- Changes carried to the forecast
  // Subject, weighting, discipline, election mode: the forecast services
  // that followed the link follow the change, or the link moves to the
  // matching service of their class; a discipline also moves the link's
  // structures.
  void ModifierMatiere(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroMatiere) override;
  void ModifierPonderation(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroPonderation) override;
  void ModifierDiscipline(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroDiscipline) override;
  void ModifierModaliteDElection(uint32_t ANumeroRelationMatiereMEF, TypeModaliteDElection AModaliteDElection) override;
  // Head counts: the structures that count by them are emptied of their
  // class and group counts.
  void ModifierEffectif(uint32_t ANumeroRelationMatiereMEF, uint32_t AEffectif) override;
  void ModifierEffectifParGroupe(uint32_t ANumeroRelationMatiereMEF, uint32_t AEffectifParGroupe) override;
  // Establishment durations: carried to the forecast services; a kind that
  // starts gets its structure, a kind that changes has its structures
  // brought up to date.
  void ModifierDureeClasseEtablissement(uint32_t ANumeroRelationMatiereMEF, const TypeDuree& ADuree) override;
  void ModifierDureeDedoubleeEtablissement(uint32_t ANumeroRelationMatiereMEF, const TypeDuree& ADuree) override;
  void ModifierDureeReduiteEtablissement(uint32_t ANumeroRelationMatiereMEF, const TypeDuree& ADuree) override;
  // The link's structures of that kind emptied of their counts and
  // discipline links, then replaced by the link's structure for its
  // current duration (or left, when the kind no longer has one).
  void ActualiserDureeDesStructuresPRV(uint32_t ANumeroRelationMatiereMEF, TypeGenreDureePrev AGenreDuree,
                                       const TypeDuree& ADuree) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  // What a change of the link asks of its forecast services, in the order
  // of the forecast service's modifiers it calls.
  enum class GenreChangement : uint8_t {
    Matiere,
    Ponderation,
    Discipline,
    ModaliteDElection,
    DureeClasse,
    DureeDedoublee,
    DureeReduite,
  };

  // The head count that asks a forecast service to compute its own.
  static constexpr uint32_t cEffectifACalculer = static_cast<uint32_t>(-101);

  TXiRelationMatiereMEF& Xi() const;
  TypeRelationMatiereMEF Lire(uint32_t ANumero) const;
  // The MEF exists and has a level.
  bool MEFANiveau(uint32_t ANumeroMEF) const;
  TDynArray<uint32_t> ClassesPrevDeMEF(uint32_t ANumeroMEF) const;
  // The structure of the link for that kind, made when there is none; 0
  // when none could be made.
  uint32_t StructureDeGenre(uint32_t ANumeroRelation, TypeGenreDureePrev AGenreDuree);

  // The forecast service s linked to the link n: the link of s to n's
  // mother moves to n, or a new one is made.
  void LierServicePrevisionnel(uint32_t AServicePrev, uint32_t ANumeroRelation);
  // The forecast service of the forecast class that implements the link:
  // the matching one of the class, or one made from the link.
  void CreerServicePrevisionnelDeClasse(uint32_t ANumeroClassePrev, uint32_t ANumeroRelation);

  // The common course of the subject, weighting, discipline and election
  // mode changes: AChanger sets the field of the row, the value goes to
  // the forecast services.
  void ModifierChampPropage(uint32_t ANumero, GenreChangement AGenre, uint32_t AValeur,
                            const std::function<void(TypeRelationMatiereMEF&)>& AChanger);
  void ModifierDureeEtablissement(uint32_t ANumero, TypeGenreDureePrev AGenreDuree, const TypeDuree& ADuree);
  // The head count changes: the link's structures of the kinds in
  // AGenres emptied of their counts.
  void ModifierEffectifPropage(uint32_t ANumero, TypeGenresDureePrev AGenres,
                               const std::function<void(TypeRelationMatiereMEF&)>& AChanger);
  // The change carried to each forecast service of AConformes (the
  // services that followed the link before it) still linked to it.
  void PropagerAuxServicesPrevisionnels(uint32_t ANumero, GenreChangement AGenre, const TypeDuree& ADuree,
                                        uint32_t AValeur, const TDynArray<uint32_t>& AConformes);
  void ChangerDisciplineDesStructures(uint32_t ANumero, uint32_t AAncienne, uint32_t ANouvelle);
  // The structure's discipline links deleted and its class and group
  // counts set to 0.
  void ViderStructure(uint32_t AStructure);
};
