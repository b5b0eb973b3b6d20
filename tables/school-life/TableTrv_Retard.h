#pragma once
// The lateness of pupils: one place of the year's grid for one pupil, its
// reason, its settlement, its duration, and the letters and SMS to send to
// the family or the internship company. A pupil is late at most once at a
// given place. No row is refused modification or deletion; the references
// keep a referred reason, template, teacher or pupil from being deleted.
// Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/Boolean.h"
#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"

class TXiEleve;
class TXiLettreType;
class TXiMotifRetard;
class TXiProfesseur;
class TXiSMSType;

struct TypeRetard {
  uint32_t Ident;
  uint32_t Place;        // absolute place of the year's grid
  uint32_t NumeroEleve;  // TXiEleve, never 0
  uint32_t NumeroMotif;  // TXiMotifRetard, 0 when no reason is given
  Boolean Regle;
  uint32_t NumeroLettreType;  // TXiLettreType, for the family
  Boolean EnvoyerLettre;
  uint32_t NumeroLettreTypeEntreprise;  // TXiLettreType, for the company
  Boolean EnvoyerLettreEntreprise;
  TDateTime DateEcheance;
  uint32_t NumeroSMSType;  // TXiSMSType
  Boolean EnvoyerSMS;
  // Stored as the lateness services give it.
  uint32_t Duree;
  uint32_t NumeroProfesseur;  // TXiProfesseur
};
MK_TYPEINFO_RECORD(TypeRetard, MK_CHAMP(TypeRetard, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRetard, Place, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRetard, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRetard, NumeroMotif, &TypeInfo_Cardinal), MK_CHAMP(TypeRetard, Regle, &TypeInfo_Boolean),
                   MK_CHAMP(TypeRetard, NumeroLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRetard, EnvoyerLettre, &TypeInfo_Boolean),
                   MK_CHAMP(TypeRetard, NumeroLettreTypeEntreprise, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRetard, EnvoyerLettreEntreprise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeRetard, DateEcheance, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeRetard, NumeroSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRetard, EnvoyerSMS, &TypeInfo_Boolean), MK_CHAMP(TypeRetard, Duree, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRetard, NumeroProfesseur, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRetard);

class TXiRetard_Base : public TXiClientServeur<TypeRetard> {
  MK_CLASSE(TXiRetard_Base);

 public:
  TXiRetard_Base(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiMotifRetard* AMotifs,
                 TXiProfesseur* AProfesseurs, TXiSMSType* ASMSTypes);

  // The pupil (0 not allowed); templates, reason and teacher (0 allowed).
  void DeclarerReferences() override;

  TXiEleve* FEleves;
  TXiLettreType* FLettresTypes;
  TXiMotifRetard* FMotifs;
  TXiProfesseur* FProfesseurs;
  TXiSMSType* FSMSTypes;
  TIndexComparaison<TypeRetard>* FIndexElevePlace;                     // 1, unique
  TIndexComparaison<TypeRetard>* FIndexPlace;                          // 2
  TIndexComparaison<TypeRetard>* FIndexNumeroLettreType;               // 3
  TIndexComparaison<TypeRetard>* FIndexNumeroLettreTypeEntreprise;     // 4
  TIndexComparaison<TypeRetard>* FIndexNumeroMotif;                    // 5
  TIndexComparaison<TypeRetard>* FIndexNumeroProfesseur;               // 6
  TIndexComparaison<TypeRetard>* FIndexNumeroSMSType;                  // 7
};

class TXiRetard : public TXiRetard_Base {
  MK_CLASSE(TXiRetard);

 public:
  TXiRetard(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiMotifRetard* AMotifs, TXiProfesseur* AProfesseurs,
            TXiSMSType* ASMSTypes);

  // The pupil's lateness records by increasing Place.
  TypeListeCardinal NumerosRetardsDEleve(uint32_t ANumeroEleve);
  // The records whose field of that name equals ANumero, by increasing
  // article number: what the services check before deleting the row.
  TypeListeCardinal NumerosRetardsDeLettreType(uint32_t ANumero);
  TypeListeCardinal NumerosRetardsDeLettreTypeEntreprise(uint32_t ANumero);
  TypeListeCardinal NumerosRetardsDeMotif(uint32_t ANumero);
  TypeListeCardinal NumerosRetardsDeProfesseur(uint32_t ANumero);
  TypeListeCardinal NumerosRetardsDeSMSType(uint32_t ANumero);
  // The record and its reason exist and the reason is an exemption; False
  // otherwise (no record, no reason, or a missing reason).
  bool EstMotifDispense(uint32_t ANumero);
};
