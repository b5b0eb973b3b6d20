#pragma once
// The reasons that a pupil's absence may be given: a unique label, a code, a
// colour, the flags that the absence services copy into an absence when its
// reason is set (health, admissible, outside the establishment), an
// exemption flag, and the letter and SMS templates proposed for it. The
// eighteen built-in reasons exist at most once each (conditional unique index
// on "OrigineCreation"); no reason is refused modification or deletion.
// Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/Boolean.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/school-life/Type_OrigineCreationMotifAbsenceEleve.h"

class TXiLettreType;
class TXiSMSType;

struct TypeMotifAbsenceEleve {
  uint32_t Ident;
  TypeOrigineCreationMotifAbsenceEleve OrigineCreation;
  Chaine Code;
  Chaine Libelle;
  // A colour (TColor): 0x00BBGGRR.
  int32_t Couleur;
  Boolean Sante;
  Boolean Recevable;
  Boolean HorsEtablissement;
  uint32_t NumeroLettreType;  // TXiLettreType, 0 for none
  Boolean Dispense;
  uint32_t NumeroSMSType;  // TXiSMSType, 0 for none
};
MK_TYPEINFO_RECORD(TypeMotifAbsenceEleve, MK_CHAMP(TypeMotifAbsenceEleve, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeMotifAbsenceEleve, OrigineCreation, &TypeInfo_TypeOrigineCreationMotifAbsenceEleve),
                   MK_CHAMP(TypeMotifAbsenceEleve, Code, &TypeInfo_String),
                   MK_CHAMP(TypeMotifAbsenceEleve, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeMotifAbsenceEleve, Couleur, &TypeInfo_Integer),
                   MK_CHAMP(TypeMotifAbsenceEleve, Sante, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMotifAbsenceEleve, Recevable, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMotifAbsenceEleve, HorsEtablissement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMotifAbsenceEleve, NumeroLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeMotifAbsenceEleve, Dispense, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMotifAbsenceEleve, NumeroSMSType, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeMotifAbsenceEleve);

class TXiMotifAbsenceEleve_Base : public TXiClientServeur<TypeMotifAbsenceEleve> {
  MK_CLASSE(TXiMotifAbsenceEleve_Base);

 public:
  TXiMotifAbsenceEleve_Base(TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes);

  // The letter and SMS templates, 0 allowed.
  void DeclarerReferences() override;

  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeMotifAbsenceEleve& AArticle) = 0;

  TXiLettreType* FLettresTypes;
  TXiSMSType* FSMSTypes;
  TIndexComparaison<TypeMotifAbsenceEleve>* FIndexLibelle;           // 1, unique
  TIndexComparaison<TypeMotifAbsenceEleve>* FIndexOrigineCreation;   // 2, conditional: built-in reasons
  TIndexComparaison<TypeMotifAbsenceEleve>* FIndexNumeroLettreType;  // 3
  TIndexComparaison<TypeMotifAbsenceEleve>* FIndexNumeroSMSType;     // 4
};

class TXiMotifAbsenceEleve : public TXiMotifAbsenceEleve_Base {
  MK_CLASSE(TXiMotifAbsenceEleve);

 public:
  TXiMotifAbsenceEleve(TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes);

  // modeUnique for the eighteen built-in origins, modeNonIndexe for the
  // school's own reasons.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeMotifAbsenceEleve& AArticle) override;

  // The reasons that propose that template, by increasing article number.
  TypeListeCardinal NumerosMotifsDeLettreType(uint32_t ANumeroLettreType);
  TypeListeCardinal NumerosMotifsDeSMSType(uint32_t ANumeroSMSType);
  // The built-in reason an older stored label stands for (those formats
  // kept no origin), compared without regard to case; OCMAE_Utilisateur
  // when none.
  static TypeOrigineCreationMotifAbsenceEleve OrigineCreationDeLibelle(const Chaine& ALibelle);
};
