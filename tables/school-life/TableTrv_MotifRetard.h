#pragma once
// The reasons that a pupil's lateness may be given: a unique label, a code, a
// colour, an exemption flag and the letter and SMS templates proposed for
// it. The conditional index on "OrigineCreation" admits no row: the
// default-row step, after searching it, finds the built-in reasons by their
// label. Every existing reason may be modified and deleted.
// Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/Boolean.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/school-life/Type_OrigineCreationMotifRetard.h"

class TXiLettreType;
class TXiSMSType;

struct TypeMotifRetard {
  uint32_t Ident;
  TypeOrigineCreationMotifRetard OrigineCreation;
  Chaine Code;
  Chaine Libelle;
  // A colour (TColor): 0x00BBGGRR.
  int32_t Couleur;
  uint32_t NumeroLettreType;  // TXiLettreType, 0 for none
  uint32_t NumeroSMSType;     // TXiSMSType, 0 for none
  Boolean Dispense;
};
MK_TYPEINFO_RECORD(TypeMotifRetard, MK_CHAMP(TypeMotifRetard, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeMotifRetard, OrigineCreation, &TypeInfo_TypeOrigineCreationMotifRetard),
                   MK_CHAMP(TypeMotifRetard, Code, &TypeInfo_String),
                   MK_CHAMP(TypeMotifRetard, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeMotifRetard, Couleur, &TypeInfo_Integer),
                   MK_CHAMP(TypeMotifRetard, NumeroLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeMotifRetard, NumeroSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeMotifRetard, Dispense, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeMotifRetard);

class TXiMotifRetard_Base : public TXiClientServeur<TypeMotifRetard> {
  MK_CLASSE(TXiMotifRetard_Base);

 public:
  TXiMotifRetard_Base(TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes);

  // The letter and SMS templates, 0 allowed.
  void DeclarerReferences() override;

  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeMotifRetard& AArticle) = 0;

  TXiLettreType* FLettresTypes;
  TXiSMSType* FSMSTypes;
  TIndexComparaison<TypeMotifRetard>* FIndexLibelle;           // 1, unique
  TIndexComparaison<TypeMotifRetard>* FIndexOrigineCreation;   // 2, conditional: always empty
  TIndexComparaison<TypeMotifRetard>* FIndexNumeroLettreType;  // 3
  TIndexComparaison<TypeMotifRetard>* FIndexNumeroSMSType;     // 4
};

class TXiMotifRetard : public TXiMotifRetard_Base {
  MK_CLASSE(TXiMotifRetard);

 public:
  TXiMotifRetard(TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes);

  // modeNonIndexe for every row.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeMotifRetard& AArticle) override;
  // True for an existing reason of an origin of the enumeration, False for a
  // number that designates no reason.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;

  // The reasons that propose that template, by increasing article number.
  TypeListeCardinal NumerosMotifsDeLettreType(uint32_t ANumeroLettreType);
  TypeListeCardinal NumerosMotifsDeSMSType(uint32_t ANumeroSMSType);
  // The built-in reason an older stored label stands for, compared without
  // regard to case; OCMR_Utilisateur when none.
  static TypeOrigineCreationMotifRetard OrigineCreationDeLibelle(const Chaine& ALibelle);
};
