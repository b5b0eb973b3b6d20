#pragma once
// The completion of a meeting session's parents' meetings for one pupil or
// for a whole class: for each teacher of the pupil's teaching team over the
// session's weeks, the pupil's guardians get the right number of meetings
// with him, each holding the right subjects; what is missing is created,
// subjects move between existing meetings and surplus meetings not created
// by hand go. Runs inside the caller's transaction and changes the base only
// through the meeting service and the meeting relation services of the
// list, so that every change passes their checks.
//
// One instance serves one call of an entry point (the meeting service
// builds it on the stack); it keeps the base and the list by reference, owns
// nothing else. Main thread only.
#include <cstdint>
#include <map>

#include "foundation/Domaine.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"
#include "tables/meetings/Type_GenreChoixMatiereRencontre.h"
#include "tables/meetings/Type_MatiereDuree.h"

class TBaseXiTrv;
class TListeProxiesServicesInvocables;

class TInternesServiceRencontre {
 public:
  // ABase is the school base whose tables are read; AListe the proxy list
  // through which the meeting service and the relation services are reached
  // (the calling service's own list).
  TInternesServiceRencontre(TBaseXiTrv& ABase, TListeProxiesServicesInvocables* AListe);
  ~TInternesServiceRencontre();
  TInternesServiceRencontre(const TInternesServiceRencontre&) = delete;
  TInternesServiceRencontre& operator=(const TInternesServiceRencontre&) = delete;

  // Every pupil of the class over the session's dates that has a legal
  // guardian, both guardians chosen. An absent session raises
  // EExceptionArticleInexistant before anything changes.
  void CompleterRencontresDeClassePourSession(uint32_t ANumeroSession, uint32_t ANumeroClasse);
  // The pupil alone, for the guardians of AChoixResponsable (1 the first
  // legal guardian, 2 the second, 3 both), when his class on the session's
  // first date takes part in the session and he has a legal guardian;
  // nothing otherwise. An absent session raises as above.
  void CompleterRencontresDeElevePourSession(uint32_t ANumeroSession, uint32_t AChoixResponsable,
                                             uint32_t ANumeroEleve);

 private:
  using TDicEnsembles = std::map<uint32_t, TypeEnsembleCardinal>;
  using TDicCardinaux = std::map<uint32_t, uint32_t>;

  void Initialiser(uint32_t ANumeroSession, uint32_t AChoixResponsable);
  void CompleterRencontresDeClasse(uint32_t ANumeroClasse);
  void CompleterRencontresDeEleve(uint32_t ANumeroEleve);
  void CompleterRencontresDEleve(uint32_t ANumeroEleve);
  void AjusterSeparationResponsables();
  void InitialiserResponsables();
  void PreparerProfesseur(uint32_t ANumeroProfesseur);
  void SupprimerToutesRencontresDuProfesseur();
  void AjusterNombreRencontres();
  void RepartirMatieres(int32_t AQuota);
  void RepartirMatieresParRencontre();
  bool RepartirMatieresSurQuota(int32_t AQuota);

  // Twin meetings, one per separated guardian.
  bool EstAppariee(uint32_t ANumeroRencontre) const;
  uint32_t Jumelle(uint32_t ANumeroRencontre) const;
  void Appairer(uint32_t ARencontre1, uint32_t ARencontre2);
  void AppairerPremieres(const TypeEnsembleCardinal& ARencontres);
  // The other separated guardian of the meeting's first guardian, 0 when
  // none.
  uint32_t AutreResponsable(uint32_t ANumeroRencontre) const;
  void ChercherRencontreAppariee(uint32_t ANumeroRencontre, TOpenArray<uint32_t> ACandidates);

  void CreerRencontre(const TypeEnsembleCardinal& AMatieres, TypeEnsembleCardinal& ACreees,
                      uint32_t ANumeroResponsable);
  uint32_t CreerRencontreAutreResponsable(uint32_t ANumeroRencontre);

  // The meeting keeps only the subject AMatiere: its relations with another
  // subject go, and (M, AMatiere) is created when none is left (a refusal
  // ignored).
  void RamenerAMatiere(uint32_t ANumeroRencontre, uint32_t ANumeroMatiere);
  void CreerRelationMatiereSansErreur(uint32_t ANumeroRencontre, uint32_t ANumeroMatiere);
  void SupprimerRelationMatiere(uint32_t ANumeroRelation);

  TBaseXiTrv& FBaseXiTrv;
  TListeProxiesServicesInvocables* FListe;
  uint32_t FNoMatiereVide = 0;
  uint32_t FNoSession = 0;
  TypeDomaine FDomaineDeLaSession;
  TDateTime FDateDebut = 0;
  TDateTime FDateFin = 0;
  uint32_t FDureeParDefaut = 0;
  bool FDoublerDureeParDefaut = false;
  TypeGenreChoixMatiereRencontre FChoixMatiereRencontre{};
  uint32_t FChoixResponsable = 0;
  uint32_t FNoClasse = 0;
  uint32_t FNoEleve = 0;
  bool FRencontresSeparees = false;
  TypeDomaine FDomainePresence;
  TListeMatiereDureeParRessource FListeMatiereDureeParProf;
  uint32_t FNoProfesseur = 0;
  TypeEnsembleCardinal FResponsables;
  TDicEnsembles FRencontresParMatiereExistantes;
  TypeListeCardinal FRencontresExistantes;
  TDicCardinaux FAutreResponsableEleveSepareParResponsable;
  bool FDoublerDureeParDefautATraiter = false;
  TDicCardinaux FAutreRencontreAutreResponsableParRencontre;
  TypeGenreChoixMatiereRencontre FChoixMatiereRencontreATraiter{};
  TypeEnsembleCardinal FMatieresATraiter;
  TypeEnsembleCardinal FRencontresTraitees;
  TDicEnsembles FMatieresModifieesParRencontreExistante;
};
