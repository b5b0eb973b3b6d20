#pragma once
// The absences of pupils: a span of places of the year's grid for one pupil
// (open, its last place all bits set, until its end is entered), its reason
// and the flags copied from it, its settlement, the half-days it counts for
// on the report card, and the letters and SMS to send to the family or the
// internship company. A pupil has at most one absence beginning at a given
// place. No row is refused modification or deletion; the references keep a
// referred reason, template, teacher or pupil from being deleted.
// Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/Boolean.h"
#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"

class TXiEleve;
class TXiLettreType;
class TXiMotifAbsenceEleve;
class TXiProfesseur;
class TXiSMSType;

struct TypeAbsenceEleve {
  uint32_t Ident;
  uint32_t PlaceDebut;  // absolute place of the year's grid
  uint32_t PlaceFin;    // cPlaceFinAbsenceOuverte while the absence is open
  uint32_t NumeroEleve;  // TXiEleve, never 0
  uint32_t NumeroMotif;  // TXiMotifAbsenceEleve, 0 when no reason is given
  int32_t DemiJourneesBulletin;
  Boolean CauseSante;
  Boolean MotifRecevable;
  Boolean HorsEtablissement;
  Boolean Reglee;
  uint32_t NumeroLettreType;            // TXiLettreType, for the family
  uint32_t NumeroLettreTypeEntreprise;  // TXiLettreType, for the company
  TDateTime DateEcheance;
  Boolean EnvoyerLettre;
  Boolean EnvoyerLettreEntreprise;
  uint32_t NumeroSMSType;  // TXiSMSType
  Boolean EnvoyerSMS;
  uint32_t NumeroProfesseur;  // TXiProfesseur
};
MK_TYPEINFO_RECORD(TypeAbsenceEleve, MK_CHAMP(TypeAbsenceEleve, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAbsenceEleve, PlaceDebut, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAbsenceEleve, PlaceFin, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAbsenceEleve, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAbsenceEleve, NumeroMotif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAbsenceEleve, DemiJourneesBulletin, &TypeInfo_Integer),
                   MK_CHAMP(TypeAbsenceEleve, CauseSante, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAbsenceEleve, MotifRecevable, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAbsenceEleve, HorsEtablissement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAbsenceEleve, Reglee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAbsenceEleve, NumeroLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAbsenceEleve, NumeroLettreTypeEntreprise, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAbsenceEleve, DateEcheance, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeAbsenceEleve, EnvoyerLettre, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAbsenceEleve, EnvoyerLettreEntreprise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAbsenceEleve, NumeroSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAbsenceEleve, EnvoyerSMS, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAbsenceEleve, NumeroProfesseur, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeAbsenceEleve);

class TXiAbsenceEleve_Base : public TXiClientServeur<TypeAbsenceEleve> {
  MK_CLASSE(TXiAbsenceEleve_Base);

 public:
  TXiAbsenceEleve_Base(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiMotifAbsenceEleve* AMotifs,
                       TXiProfesseur* AProfesseurs, TXiSMSType* ASMSTypes);

  // The pupil (0 not allowed); templates, reason and teacher (0 allowed).
  void DeclarerReferences() override;

  TXiEleve* FEleves;
  TXiLettreType* FLettresTypes;
  TXiMotifAbsenceEleve* FMotifs;
  TXiProfesseur* FProfesseurs;
  TXiSMSType* FSMSTypes;
  TIndexComparaison<TypeAbsenceEleve>* FIndexElevePlaceDebut;                 // 1, unique
  TIndexComparaison<TypeAbsenceEleve>* FIndexPlaceFin;                        // 2
  TIndexComparaison<TypeAbsenceEleve>* FIndexNumeroLettreType;                // 3
  TIndexComparaison<TypeAbsenceEleve>* FIndexNumeroLettreTypeEntreprise;      // 4
  TIndexComparaison<TypeAbsenceEleve>* FIndexNumeroMotif;                     // 5
  TIndexComparaison<TypeAbsenceEleve>* FIndexNumeroProfesseur;                // 6
  TIndexComparaison<TypeAbsenceEleve>* FIndexNumeroSMSType;                   // 7
};

class TXiAbsenceEleve : public TXiAbsenceEleve_Base {
  MK_CLASSE(TXiAbsenceEleve);

 public:
  // The last place of an absence whose end is not known yet.
  static constexpr uint32_t cPlaceFinAbsenceOuverte = 0xFFFFFFFFu;

  TXiAbsenceEleve(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiMotifAbsenceEleve* AMotifs,
                  TXiProfesseur* AProfesseurs, TXiSMSType* ASMSTypes);

  // Every field zero or empty, except HorsEtablissement (True).
  void InitialiserArticle(TypeAbsenceEleve& AArticle) override;
  using TXiAbsenceEleve_Base::InitialiserArticle;

  // The pupil's absences by increasing PlaceDebut.
  TypeListeCardinal NumerosAbsencesDEleve(uint32_t ANumeroEleve);
  // The pupil's absences that overlap the closed range (PlaceDebut <=
  // APlaceFin and PlaceFin >= APlaceDebut), by increasing PlaceDebut; an open
  // absence that began at or before APlaceFin is always among them.
  TypeListeCardinal NumerosAbsencesDEleveEntrePlaces(uint32_t ANumeroEleve, uint32_t APlaceDebut, uint32_t APlaceFin);
  // The absences whose field of that name equals ANumero, by increasing
  // article number: what the services check before deleting the row.
  TypeListeCardinal NumerosAbsencesDeLettreType(uint32_t ANumero);
  TypeListeCardinal NumerosAbsencesDeLettreTypeEntreprise(uint32_t ANumero);
  TypeListeCardinal NumerosAbsencesDeMotif(uint32_t ANumero);
  TypeListeCardinal NumerosAbsencesDeProfesseur(uint32_t ANumero);
  TypeListeCardinal NumerosAbsencesDeSMSType(uint32_t ANumero);
  // The absence has no end yet. Raises EExceptionArticleInexistant when no
  // absence has that number.
  bool EstAbsenceOuverte(uint32_t ANumero);
};
