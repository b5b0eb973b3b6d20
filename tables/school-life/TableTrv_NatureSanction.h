#pragma once
// The natures of sanctions: a label unique across every kind, the kind of
// sanction, and the letter and SMS templates to use. Six natures are built
// in (warning, reprimand, temporary and definitive exclusion, exclusion from
// boarding and from the canteen), each at most once, and can be neither
// modified nor deleted. Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/school-life/Type_GenreSanction.h"

class TXiLettreType;
class TXiSMSType;

// A class enumeration: the support natures use the same value names.
enum class TypeOrigineCreationNatureSanction : uint8_t {
  OCNS_Utilisateur,
  OCNS_Pre_Avertissement,
  OCNS_Pre_Blame,
  OCNS_Pre_ExclusionTemporaire,
  OCNS_Pre_ExclusionDefinitive,
  OCNS_Pre_ExclusionInternat,
  OCNS_Pre_ExclusionDP
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationNatureSanction, u"OCNS_Utilisateur", u"OCNS_Pre_Avertissement",
                        u"OCNS_Pre_Blame", u"OCNS_Pre_ExclusionTemporaire", u"OCNS_Pre_ExclusionDefinitive",
                        u"OCNS_Pre_ExclusionInternat", u"OCNS_Pre_ExclusionDP");

struct TypeNatureSanction {
  uint32_t Ident;
  TypeOrigineCreationNatureSanction OrigineCreation;
  Chaine Libelle;
  TypeGenreSanction GenreSanction;
  uint32_t NumeroLettreType;  // TXiLettreType, 0 for none
  uint32_t NumeroSMSType;     // TXiSMSType, 0 for none
};
MK_TYPEINFO_RECORD(TypeNatureSanction, MK_CHAMP(TypeNatureSanction, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNatureSanction, OrigineCreation, &TypeInfo_TypeOrigineCreationNatureSanction),
                   MK_CHAMP(TypeNatureSanction, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNatureSanction, GenreSanction, &TypeInfo_TypeGenreSanction),
                   MK_CHAMP(TypeNatureSanction, NumeroLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNatureSanction, NumeroSMSType, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeNatureSanction);

class TXiNatureSanction_Base : public TXiClientServeur<TypeNatureSanction> {
  MK_CLASSE(TXiNatureSanction_Base);

 public:
  TXiNatureSanction_Base(TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes);

  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeNatureSanction& AArticle) = 0;
  // The templates, 0 allowed.
  void DeclarerReferences() override;

  TXiLettreType* FLettresTypes;
  TXiSMSType* FSMSTypes;
  TIndexComparaison<TypeNatureSanction>* FIndexLibelle;          // 1, unique
  TIndexComparaison<TypeNatureSanction>* FIndexGenreLibelle;     // 2, unique
  TIndexComparaison<TypeNatureSanction>* FIndexOrigineCreation;  // 3, conditional: built-in natures
  TIndexComparaison<TypeNatureSanction>* FIndexLettreType;       // 4
  TIndexComparaison<TypeNatureSanction>* FIndexSMSType;          // 5
};

class TXiNatureSanction : public TXiNatureSanction_Base {
  MK_CLASSE(TXiNatureSanction);

 public:
  TXiNatureSanction(TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes);

  // modeUnique for the six built-in natures, modeNonIndexe for the others.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeNatureSanction& AArticle) override;
  // Only an existing nature of the school's own (False for a built-in one
  // and for a number that designates no row).
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;

  // The natures of a template, by ascending article number.
  TCardinalDynArray NumerosNaturesDeLettreType(uint32_t ANumero);
  TCardinalDynArray NumerosNaturesDeSMSType(uint32_t ANumero);
  // The label, empty when there is no such nature.
  void LibelleDeNature(uint32_t ANumero, Chaine& ALibelle);
  // The built-in origin a label of an older stored format stands for
  // (compared without regard to case), OCNS_Utilisateur for any other.
  static TypeOrigineCreationNatureSanction OrigineCreationDeLibelle(const Chaine& ALibelle);
};
