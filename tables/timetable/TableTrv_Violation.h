#pragma once
// The constraints that the school's timetable breaks, as the suite's
// timetable engine records them: one row per violation identity (resource,
// days, part of the day, diagnostic, subject constraint), with the weeks in
// which it is broken, its amount and its number of accomplice courses week
// by week, and the lunch period concerned. The weekly amounts are carried
// whole: nothing here reads them. Once a base is read no row may name the
// empty class, class part, teacher or room as its resource. Main thread
// only.
#include <array>
#include <cstdint>

#include "foundation/Domaine.h"
#include "foundation/TypeListe.h"
#include "tables/common/LongSet.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/timetable/Type_IdentiteViolation.h"

class TXiClasse;
class TXiContrainteMatiereClasse;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiSalle;

// Numbers of courses in the morning, at midday and in the afternoon of a day.
struct TypeNbCoursDeJour {
  int8_t TotalMatin;
  int8_t TotalMidi;
  int8_t TotalSoir;
};
static_assert(sizeof(TypeNbCoursDeJour) == 3);
// Days 0 to 6.
using TypeNbCoursParJour = std::array<TypeNbCoursDeJour, 7>;
// Numbers of courses at the earliest and at the latest limit of a day.
struct TypeNbCoursDeJourParLimiteAuPlus {
  int8_t TotalAuPlusTot;
  int8_t TotalAuPlusTard;
};
static_assert(sizeof(TypeNbCoursDeJourParLimiteAuPlus) == 2);
using TypeNbCoursParJourParlimiteAuPlus = std::array<TypeNbCoursDeJourParLimiteAuPlus, 7>;

// The amount of a violation in one week: 21 bytes read in one of five forms
// that share them, which one depending on the diagnostic (the engine's
// business). The bytes are held as they are carried; each form reads or
// writes the leading bytes it covers.
struct TypeQuantiteViolation {
  uint8_t Octets[21];

  // A number of time places, a number of pairs: the first byte, signed.
  int8_t Places() const { return static_cast<int8_t>(Octets[0]); }
  int8_t Couples() const { return static_cast<int8_t>(Octets[0]); }
  void SetPlaces(int8_t AValeur) { Octets[0] = static_cast<uint8_t>(AValeur); }
  void SetCouples(int8_t AValeur) { Octets[0] = static_cast<uint8_t>(AValeur); }
  // The 21 bytes, day by day.
  TypeNbCoursParJour DemiJours() const;
  void SetDemiJours(const TypeNbCoursParJour& AValeur);
  // The occupied services: the first four bytes.
  BitSet ServicesOqp() const;
  void SetServicesOqp(const BitSet& AValeur);
  // The first 14 bytes, day by day.
  TypeNbCoursParJourParlimiteAuPlus LimitesAuPlus() const;
  void SetLimitesAuPlus(const TypeNbCoursParJourParlimiteAuPlus& AValeur);
};
static_assert(sizeof(TypeQuantiteViolation) == 21 && alignof(TypeQuantiteViolation) == 1);
inline constexpr TTypeInfo TypeInfo_TypeOctetsQuantiteViolation =
    TypeInfoTableauStatique<uint8_t[21]>(u"TypeOctetsQuantiteViolation", &TypeInfo_Byte, nullptr);
MK_TYPEINFO_RECORD(TypeQuantiteViolation,
                   MK_CHAMP(TypeQuantiteViolation, Octets, &TypeInfo_TypeOctetsQuantiteViolation));

// Weeks 1 to 52.
inline constexpr int32_t cNbSemainesViolation = 52;
using TypeQuantiteViolationHebdo = TypeQuantiteViolation[cNbSemainesViolation];
MK_TYPEINFO_TABLEAU_STATIQUE(TypeQuantiteViolationHebdo, &TypeInfo_TypeQuantiteViolation, nullptr);
using TypeValeursHebdomadaires = int32_t[cNbSemainesViolation];
MK_TYPEINFO_TABLEAU_STATIQUE(TypeValeursHebdomadaires, &TypeInfo_Integer, nullptr);

struct TypeViolation {
  uint32_t Ident;
  TypeIdentiteViolation FIdentite;
  // The weeks in which the constraint is broken.
  TypeDomaine FDomaineViole;
  // Element 0 is week 1.
  TypeQuantiteViolationHebdo FQuantiteHebdo;
  // The number of courses taking part, week by week (element 0 is week 1).
  TypeValeursHebdomadaires FNbComplicesHebdo;
  // The lunch period concerned.
  uint32_t FDebutDP;
  uint32_t FDureeDP;
};
MK_TYPEINFO_RECORD(TypeViolation, MK_CHAMP(TypeViolation, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeViolation, FIdentite, &TypeInfo_TypeIdentiteViolation),
                   MK_CHAMP(TypeViolation, FDomaineViole, &TypeInfo_TypeDomaine),
                   MK_CHAMP(TypeViolation, FQuantiteHebdo, &TypeInfo_TypeQuantiteViolationHebdo),
                   MK_CHAMP(TypeViolation, FNbComplicesHebdo, &TypeInfo_TypeValeursHebdomadaires),
                   MK_CHAMP(TypeViolation, FDebutDP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeViolation, FDureeDP, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeViolation);

class TXiViolation_Base : public TXiClientServeur<TypeViolation> {
  MK_CLASSE(TXiViolation_Base);

 public:
  TXiViolation_Base(TXiClasse* AClasses, TXiContrainteMatiereClasse* AContraintesMatiere,
                    TXiPartieDeClasse* APartiesDeClasse, TXiProfesseur* AProfesseurs, TXiSalle* ASalles);

  // FIdentite.FNumeroRessource refers, by FIdentite.FGenreRessource, to the
  // table the base associates with the value.
  void DeclarerReferences() override;
  // By kind of resource: the empty class, class part, teacher and room, as
  // their tables hold them when the values are declared; none for groups.
  void DeclarerValeursInterdites() override;

  TXiClasse* FClasses;
  TXiContrainteMatiereClasse* FContraintesMatiere;
  TXiPartieDeClasse* FPartiesDeClasse;
  TXiProfesseur* FProfesseurs;
  TXiSalle* FSalles;
  TIndexComparaison<TypeViolation>* FIndexIdentite;             // unique
  TIndexComparaison<TypeViolation>* FIndexRessourceDiagnostic;  // non-unique
  TIndexComparaison<TypeViolation>* FIndexDiagnostic;           // non-unique
  TIndexComparaison<TypeViolation>* FIndexContrainteMatiere;    // non-unique
};

class TXiViolation : public TXiViolation_Base {
  MK_CLASSE(TXiViolation);

 public:
  TXiViolation(TXiClasse* AClasses, TXiContrainteMatiereClasse* AContraintesMatiere,
               TXiPartieDeClasse* APartiesDeClasse, TXiProfesseur* AProfesseurs, TXiSalle* ASalles);

  // Ordered by diagnostic, then number.
  TypeListeCardinal NumerosViolationsDeRessource(uint32_t ARessource, TypeGenreRessource AGenre);
  TypeListeCardinal NumerosViolationsDeContrainteMatiere(uint32_t AContrainteMatiere);
};

// The subject-constraint diagnostics: DiagSuccessionMatiere to
// DiagMatieresIncompatiblesDeuxJours, DiagMaximumHoraireMatiereJourneeAB to
// DiagMaximumHoraireMatiereMatinOuSoirQ, DiagOrdreHebdo,
// DiagEnchainementImposeJournee and DiagEnchainementImposeDemiJournee. A
// violation names a subject constraint only for one of them and a class or
// class part.
bool EstDiagnosticContrainteMatiere(TypeDiagnostic ADiagnostic);
