#pragma once
// The program-wide default criteria with which pupils, letters to pupils'
// families and homework are extracted from the current base. They hold
// fixed values at start and are recomputed from the base each time one has
// been loaded, so that by default every class, group, level, regime,
// status, establishment and subject of the base is selected. Main thread
// only.
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"

// The kinds of sources and periods are chosen on the extraction screens; the
// criteria only keep their ordinals, 0 being the default of each.
using TypeSourceExtractionCourrierEleve = uint8_t;
using TypeSourceExtractionNombre = uint8_t;
using TypeSourceEleve = uint8_t;
using TypeNiveauASSREleve = uint8_t;
using TypePeriodeExtraction = uint8_t;

struct TypeCritereExtractionCourrierEleve {
  TypeSourceExtractionCourrierEleve SourceEleve = 0;
  TypeEnsembleCardinal ListeClasse;
  TypeEnsembleCardinal ListeGroupe;
  TypeEnsembleCardinal ListeNiveau;
  TypeEnsembleCardinal ListeRegime;
  bool AvecCritereNombre = false;
  bool SeulmntMineur = false;
  TypeSourceExtractionNombre SourceNombre = 0;
  uint32_t Nombre = 0;
};

struct TypeCritereExtractionEleve {
  TypeSourceEleve SourceEleve = 0;
  TypeEnsembleCardinal ListeClasse;
  TypeEnsembleCardinal ListeGroupe;
  TypeEnsembleCardinal ListeNiveau;
  TypeEnsembleCardinal ListeRegime;
  TypeEnsembleCardinal ListeStatut;
  TypeEnsembleCardinal ListeEtablissement;
  TypeEnsembleCardinal ListeRubrique;
  TypeEnsembleCardinal ListeOption1;
  TypeEnsembleCardinal ListeOption2;
  TypeEnsembleCardinal ListeOption3;
  uint32_t FamilleSelectionne = 0;
  uint8_t Sexe = 0;
  TypeNiveauASSREleve ASSRNiveau = 0;
  bool B2IAcquis = false;
  bool B2INonAcquis = false;
  bool AvecNaissanceEleve = false;
  bool UniquementRedoublant = false;
  uint16_t AnneeFinMax = 0;
  uint16_t AnneeDebutMin = 0;
  uint16_t AnneeFin = 0;
  uint16_t AnneeDebut = 0;
  bool TitulairePSC1 = false;
  bool NonTitulairePSC1 = false;
  uint32_t NumeroPalierB2I = 0;
};

struct TypeCritereExtractionDevoir {
  TypeListeCardinal ListeMatiere;
  TypeListeCardinal ListeProfesseur;
  TypeListeCardinal ListeGroupe;
  TypeListeCardinal ListeClasse;
  bool AuMoinsUneDeCesRess = false;
  bool ToutesCesRessources = false;
  bool ToutesLesDates = false;
  bool EntreLesDates = false;
  bool Obligatoire = false;
  bool CommeUneNote = false;
  bool CommeUnBonus = false;
  bool Limiter = false;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  TypePeriodeExtraction PeriodeNotation = 0;
  uint32_t NoPointeurPeriode = 0;
};

namespace CriteresExtraction {

// Birth years outside these bounds are not kept.
inline constexpr uint16_t cAnneeNaissanceMin = 1900;
inline constexpr uint16_t cAnneeNaissanceMax = 2100;

TypeCritereExtractionEleve& CritereEleve();
TypeCritereExtractionCourrierEleve& CritereCourrierEleve();
TypeCritereExtractionDevoir& CritereDevoir();

// The values at start: every set and list empty, Sexe 3 and ASSRNiveau 7
// for the pupils, and for homework "at least one of these resources" and
// "every date" on, the other Booleans off.
void InitialiserAuDemarrage();

// From the current base: the pupil and the letter criteria (left alone while
// the current base's operation 0 is in progress), then the homework
// criteria. Each table walk leaves the table's cursor where it was.
void RecalculerCriteresElevesEtCourriers();
void RecalculerCriteresDevoirs();

}  // namespace CriteresExtraction
