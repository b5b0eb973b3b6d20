#pragma once
// TUtilitaireHttpListePeriodesNotation: the lists of periods the pages offer
// for choice: the grading periods of a class or group (closed or open, their
// publication dates, the default period of the day), the tabs of a pupil's
// results with the periods whose mark statement, report card or council
// report is published, and the date spans of the lesson-book pages (today,
// weeks, month, year, official trimesters and semesters, every month).
// Created once per published base by the builder list; keeps no state
// between calls and reads rows by copy. Main thread only.
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "platform/DateHeure.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "web/ConteneurHttp.h"

class TUtilitaireDivers;
enum TypeGenreEspace : uint8_t;

// What AjouterPeriodes writes (a 16-bit set of these bits).
enum : uint16_t {
  // No second pass over the modifiable periods.
  cPeriodesSansModifiables = 1,
  // First a "Periode" G=0 "Tous les devoirs".
  cPeriodesTousLesDevoirs = 2,
  // An annual entry labelled by the kinds selected, always.
  cPeriodesAvecAnnee = 4,
  // The annual entry only when the set holds the complete year.
  cPeriodesAnneeSiComplete = 8,
  cPeriodesTrimestrielles = 16,
  cPeriodesSemestrielles = 32,
  cPeriodesAnnuelles = 64,
  // "PeriodeParDefaut" when a period it may name was written.
  cPeriodesAvecParDefaut = 128,
  // Publication dates of the mark statement (else of the report card).
  cPeriodesDatesReleve = 256,
  cPeriodesAvecDatesPublication = 512,
};

// The choices of AjouterListePeriodes (a set of these bits).
enum : uint8_t {
  cChoixAujourdhui = 1,
  cChoixSemainePrecedente = 2,
  cChoixSemaineEnCours = 4,
  cChoixMoisEnCours = 8,
  cChoixAnneeComplete = 16,
  cChoixTrimestres = 32,
  cChoixSemestres = 64,
  cChoixMois = 128,
};

class TUtilitaireHttpListePeriodesNotation : public TConteneurHttp {
  MK_CLASSE(TUtilitaireHttpListePeriodesNotation);

 public:
  // References only: the builder list owns the other builder.
  TUtilitaireHttpListePeriodesNotation(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee,
                                       TUtilitaireDivers* AUtilitaireDivers);

  // The periods of APeriodes under ANoeud, or under a new plain node named
  // ANomConteneur (G = AGenreConteneur when 0 or more) when a name is given.
  // AClasse and AService (0 for none) mark the closed or ungraded periods.
  void AjouterPeriodes(const IXMLNode& ANoeud, ChaineVue ANomConteneur, ChaineVue AMessage, uint16_t AFlags,
                       const TypeEnsembleCardinal& APeriodes, uint32_t AService, uint32_t AClasse,
                       int32_t AGenreConteneur) const;
  // The same with the kind bits of the class's marking and the default
  // period.
  void AjouterPeriodesDeClasse(const IXMLNode& ANoeud, ChaineVue ANomConteneur, ChaineVue AMessage, uint16_t AFlags,
                               const TypeEnsembleCardinal& APeriodes, uint32_t AService, uint32_t AClasse,
                               int32_t AGenreConteneur) const;
  // The same for a group: a group of multiple marking takes every kind that
  // some class of the base has.
  void AjouterPeriodesDeGroupe(const IXMLNode& ANoeud, uint16_t AFlags, const TypeEnsembleCardinal& APeriodes,
                               uint32_t AService, uint32_t AGroupe, int32_t AGenreConteneur) const;
  // Every grading period of the base.
  void NumerosPeriodes(TypeEnsembleCardinal& APeriodes) const;
  void AjouterPeriodesClasse(const IXMLNode& ANoeud, uint32_t AClasse, bool AAvecAnnee, uint32_t AService) const;
  void AjouterPeriodesGroupe(const IXMLNode& ANoeud, uint32_t AService, uint32_t AGroupe, bool AAvecAnnee) const;
  // Under ANoeud, for the pupil's last class of the year: the tabs of the
  // mark statements, report cards, council reports and result graphs with
  // their published periods.
  void AjouterOngletsDEleve(uint32_t AEleve, const IXMLNode& ANoeud, TypeGenreEspace AGenreEspace) const;
  // "ListePeriodes" with one "Periode" per choice; the months without an
  // open day are left out unless ATousLesMois.
  void AjouterListePeriodes(const IXMLNode& ANoeud, uint8_t AChoix, bool ATousLesMois) const;
  // The publication date of the mark statement (AReleve) or of the report
  // card for the period and class; 0 when they are not linked.
  TDateTime DatePublication(uint32_t APeriode, uint32_t AClasse, bool AReleve) const;
  // The school publishes the class's mark statement (AReleve) or report
  // card, with its council report, of the period: their link exists and
  // has the flag. Families see nothing of a period that is not.
  bool EstPublie(uint32_t APeriode, uint32_t AClasse, bool AReleve) const;
  // "PeriodeParDefaut": the official period of today in that mode when it
  // is among AEcrites, else the latest earlier one of the mode that is;
  // nothing when none is. A list of the published periods thus never
  // points the browser at one that is not.
  void AjouterPeriodeParDefaut(const IXMLNode& AConteneur, bool ATrimestre, bool ASemestre,
                               const TypeEnsembleCardinal& AEcrites) const;

 private:
  // One "Periode" entry; true when it was written.
  bool AjouterPeriode(const IXMLNode& AConteneur, uint32_t AClasse, uint32_t AService, uint32_t APeriode,
                      int32_t AGenre, uint16_t AFlags) const;

  TUtilitaireDivers* FUtilitaireDivers;
};
