#pragma once
// The class councils: a council is a row tied to one council course of the
// timetable (its place, duration, state, and the classes, teachers and
// rooms linked to it, each link with its obligatory flag) held in a council
// session. This service creates councils for a session (one per class or
// one for several classes) with their teaching team, delegates, colour and
// the unavailabilities of the grid's free half-days; sets the obligatory
// flag of teachers and staff after a placement diagnosis that may unplace
// the council; follows the session's dates and the school year; duplicates
// a council into another session; removes resources; deletes councils with
// their convocations, unavailabilities and course. Courses and links are
// written through the low-level course access it derives from. Registered
// with mask 10; its array operations count no success. Main thread only.
#include <cstdint>

#include "services/interfaces/ServiceTrv_ConseilDeClasse.h"
#include "services/timetable/ImplServiceTrv_AccesCoursDirect.h"

class TXiConseilDeClasse;
struct TypeSessionConseil;

class TServiceConseilDeClasse final : public TServiceAccesCoursDirect, public IServiceConseilDeClasse {
  MK_CLASSE(TServiceConseilDeClasse);

 public:
  TServiceConseilDeClasse(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeConseilDeClasse& AConseilDeClasse, uint32_t& ANumeroCree) override;
  // An empty council of that session and course.
  void Creer(uint32_t ANumeroSession, uint32_t ANumeroCours, uint32_t& ANumeroCree) override;
  // One council per class, each in its own transaction: the councils made
  // before a failing class stay. AConseilsCrees is set even when an
  // exception leaves.
  IPtr<IResultat> NouveauxParClasseTableau(uint32_t ANumeroSession, TOpenArray<uint32_t> ATableauClasses,
                                           TOpenArray<uint32_t> ATableauPeriodesCalendrier,
                                           uint32_t ANumeroSessionPourPresence, bool AAvecTouteLEquipe,
                                           bool AConserverCritereObligatoire, TCardinalDynArray& AConseilsCrees,
                                           TypeOptionOperationTableau AOption) override;
  // One council for all the classes, in one transaction.
  void NouveauAvecClasses(uint32_t ANumeroSession, TOpenArray<uint32_t> ATableauClasses,
                          TOpenArray<uint32_t> ATableauPeriodesCalendrier, uint32_t ANumeroSessionPourPresence,
                          bool AAvecTouteLEquipe, bool AConserverCritereObligatoire, uint32_t& AConseilCree) override;
  // No transaction of its own; the colour is left.
  void AjouterClasses(uint32_t ANumeroConseilDeClasse, TOpenArray<uint32_t> ATableauClasses,
                      TOpenArray<uint32_t> ATableauPeriodesCalendrier, uint32_t ANumeroSessionPourPresence,
                      bool AAvecTouteLEquipe, bool AConserverCritereObligatoire) override;
  MK_OPERATIONS_GENEREES(TServiceConseilDeClasse);
  // The session's dates moved by AOffSetDateDebut and AOffSetDateFin days:
  // the placed council and its unavailabilities follow, those that fall
  // out of the session go.
  void TraiterSurModificationPlageDates(uint32_t ANumeroConseilDeClasse, TDateTime ADateDebut, TDateTime ADateFin,
                                        int32_t AOffSetDateDebut, int32_t AOffSetDateFin) override;
  void TraiterSurChangementAnneeScolaire(uint32_t ANumeroConseilDeClasse, bool ADepositionner,
                                         uint32_t APlacesDansSession) override;
  void EnleverRessourceDuGenre(uint32_t ANumeroConseilDeClasse, uint32_t ANumeroRessource,
                               TypeGenreRessource AGenreRessource) override;
  void DupliquerDansSession(uint32_t ANumeroConseilDeClasse, uint32_t ANoSessionCible, bool ADepositionnerConseils,
                            bool ADupliquerIndispos, uint32_t& ANoConseilCree) override;
  // Persons outside, councils inside; AConseilsDepositionnes (a list that
  // may repeat) set even when an exception leaves.
  IPtr<IResultat> SetObligatoireTableauPersonnelsDansTableau(
      TOpenArray<uint32_t> ATableauPersonnels, TOpenArray<uint32_t> ATableauConseilsDeClasse, bool AObligatoire,
      TypeDiagnosticsConseil AContraintesAPrendreEnCompte, bool ADepositionnerConseil,
      TCardinalDynArray& AConseilsDepositionnes, TypeOptionOperationTableau AOption) override;
  // As above; AConseilsDepositionnes is an ascending set.
  IPtr<IResultat> SetObligatoireTableauProfsDansTableau(TOpenArray<uint32_t> ATableauProfesseurs,
                                                        TOpenArray<uint32_t> ATableauConseils, bool AObligatoire,
                                                        TypeDiagnosticsConseil AContraintesAPrendreEnCompte,
                                                        bool ADepositionnerConseil,
                                                        TCardinalDynArray& AConseilsDepositionnes,
                                                        TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau(
      TOpenArray<uint32_t> ATableauConseilsDeClasse, uint32_t ANumeroProfesseur, bool AAjouterRessourceDansConseil,
      TypeDiagnosticsConseil AContraintesAPrendreEnCompte, TCardinalDynArray& AConseilsDepositionnes,
      TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> TraiterTableauSurModificationPlageDates(TOpenArray<uint32_t> ATableauConseilsDeClasse,
                                                          TDateTime ADateDebut, TDateTime ADateFin,
                                                          int32_t AOffSetDateDebut, int32_t AOffSetDateFin,
                                                          TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> TraiterTableauSurChangementAnneeScolaire(TOpenArray<uint32_t> ATableauConseilsDeClasse,
                                                           bool ADepositionner, uint32_t APlacesDansSession,
                                                           TypeOptionOperationTableau AOption) override;
  // The teacher's participant unavailabilities in the session and his links
  // to the session's councils.
  void EnleverProfesseur(uint32_t ANumeroProfesseur, uint32_t ANumeroSession) override;
  // Convocations, unavailabilities, the council, then its course (even
  // locked), in one transaction.
  void Supprimer(uint32_t ANumeroConseilDeClasse) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauConseilsDeClasse,
                                   TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;

  // ---- Operations of the interface methods
  // The link of the resource to the course; "Modification impossible" when
  // the course access refuses it.
  uint32_t CreerRelationRessource(TypeGenreRessource AGenre, uint32_t ANumeroRessource, bool AObligatoire,
                                  uint32_t ANumeroCours);
  // The session's new council course, not placed.
  uint32_t CreerCoursConseil(const TypeSessionConseil& ASession);
  // Course, council and its unavailabilities; the new council.
  uint32_t CreerPourSession(uint32_t ANumeroSession);
  // One unavailability per free half-day of the grid met in the session.
  void CreerIndisponibilitesJournalieres(uint32_t ANumeroConseil, const TypeSessionConseil& ASession);
  // Classes, delegates and teachers attached to the council.
  void AjouterClassesAuConseil(uint32_t ANumeroConseil, TOpenArray<uint32_t> ATableauClasses,
                               TOpenArray<uint32_t> ATableauPeriodesCalendrier, uint32_t ANumeroSessionPourPresence,
                               bool AAvecTouteLEquipe, bool AConserverCritereObligatoire);
  // One class's council in its own transaction; the new council.
  uint32_t NouveauPourClasse(uint32_t ANumeroSession, uint32_t ANumeroClasse,
                             TOpenArray<uint32_t> ATableauPeriodesCalendrier, uint32_t ANumeroSessionPourPresence,
                             bool AAvecTouteLEquipe, bool AConserverCritereObligatoire);
  // The single operations of the obligatory flags; True when the council
  // was unplaced.
  bool SetObligatoireProfDansConseil(uint32_t ANumeroProfesseur, uint32_t ANumeroConseil, bool AObligatoire,
                                     TypeDiagnosticsConseil AContraintes, bool ADepositionnerConseil);
  bool SetObligatoirePersonnelDansConseil(uint32_t ANumeroPersonnel, uint32_t ANumeroConseil, bool AObligatoire,
                                          TypeDiagnosticsConseil AContraintes, bool ADepositionnerConseil);
  bool RendreObligatoireProfDansConseil(uint32_t ANumeroConseil, uint32_t ANumeroProfesseur,
                                        bool AAjouterRessourceDansConseil, TypeDiagnosticsConseil AContraintes);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiConseilDeClasse& Xi() const;
  TypeConseilDeClasse LireConseil(uint32_t ANumeroConseil) const;
  TypeSessionConseil LireSession(uint32_t ANumeroSession) const;
  // The common colour of the classes, 99FFFF when they differ, one is
  // missing or there is none.
  int32_t CouleurDesClasses(TOpenArray<uint32_t> AClasses) const;
};
