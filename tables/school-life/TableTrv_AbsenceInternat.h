#pragma once
// Absences of boarders from the boarding house over a period, with a reason
// taken from the pupils' absence reasons, a settlement, and the letter and
// SMS to send. A boarder cannot have two absences starting at the same
// moment. No row is refused modification or deletion. Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiEleve;
class TXiLettreType;
class TXiMotifAbsenceEleve;
class TXiSMSType;

struct TypeAbsenceInternat {
  uint32_t Ident;
  uint32_t NumeroEleve;  // TXiEleve, never 0
  uint32_t NumeroMotif;  // TXiMotifAbsenceEleve, 0 for none
  TDateTime DateDebut;
  TDateTime DateFin;
  Boolean Reglee;
  uint32_t NumeroLettreType;  // TXiLettreType, 0 for none
  TDateTime DateEcheance;
  Boolean EnvoyerLettre;
  uint32_t NumeroSMSType;  // TXiSMSType, 0 for none
  Boolean EnvoyerSMS;
};
MK_TYPEINFO_RECORD(TypeAbsenceInternat, MK_CHAMP(TypeAbsenceInternat, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAbsenceInternat, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAbsenceInternat, NumeroMotif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAbsenceInternat, DateDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeAbsenceInternat, DateFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeAbsenceInternat, Reglee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAbsenceInternat, NumeroLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAbsenceInternat, DateEcheance, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeAbsenceInternat, EnvoyerLettre, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAbsenceInternat, NumeroSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAbsenceInternat, EnvoyerSMS, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeAbsenceInternat);

class TXiAbsenceInternat_Base : public TXiClientServeur<TypeAbsenceInternat> {
  MK_CLASSE(TXiAbsenceInternat_Base);

 public:
  TXiAbsenceInternat_Base(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiMotifAbsenceEleve* AMotifs,
                          TXiSMSType* ASMSTypes);

  // The pupil (0 not allowed); templates and reason (0 allowed).
  void DeclarerReferences() override;

  TXiEleve* FEleves;
  TXiLettreType* FLettresTypes;
  TXiMotifAbsenceEleve* FMotifs;
  TXiSMSType* FSMSTypes;
  TIndexComparaison<TypeAbsenceInternat>* FIndexEleveDebut;  // 1, unique
  TIndexComparaison<TypeAbsenceInternat>* FIndexEleveFin;    // 2
  TIndexComparaison<TypeAbsenceInternat>* FIndexLettreType;  // 3
  TIndexComparaison<TypeAbsenceInternat>* FIndexMotif;       // 4
  TIndexComparaison<TypeAbsenceInternat>* FIndexSMSType;     // 5
};

class TXiAbsenceInternat : public TXiAbsenceInternat_Base {
  MK_CLASSE(TXiAbsenceInternat);

 public:
  TXiAbsenceInternat(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiMotifAbsenceEleve* AMotifs,
                     TXiSMSType* ASMSTypes);

  // The pupil's absences by ascending DateFin.
  TCardinalDynArray NumerosAbsencesInternatDEleve(uint32_t ANumeroEleve);
  // The absences of a template or reason, by ascending article number.
  TCardinalDynArray NumerosAbsencesInternatDeLettreType(uint32_t ANumero);
  TCardinalDynArray NumerosAbsencesInternatDeMotif(uint32_t ANumero);
  TCardinalDynArray NumerosAbsencesInternatDeSMSType(uint32_t ANumero);
  // The pupil's absences that meet the period (DateDebut <= ADateFin and
  // DateFin >= ADateDebut), by ascending DateDebut.
  TCardinalDynArray NumerosAbsencesInternatDEleveEntreDates(uint32_t ANumeroEleve, TDateTime ADateDebut,
                                                            TDateTime ADateFin);
};
