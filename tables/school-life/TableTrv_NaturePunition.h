#pragma once
// The natures of punishments: a label unique across every kind, the kind of
// punishment, and the letter and SMS templates to use. Four natures are
// built in (course exclusion, detention, community work, extra homework),
// each at most once, and can be neither modified nor deleted. Main thread
// only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/school-life/Type_GenrePunition.h"

class TXiLettreType;
class TXiSMSType;

enum TypeOrigineCreationNaturePunition : uint8_t {
  OCNP_Utilisateur,
  OCNP_Pre_ExclusionCours,
  OCNP_Pre_Retenue,
  OCNP_Pre_TIG,
  OCNP_Pre_DevoirsSupp
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationNaturePunition, u"OCNP_Utilisateur", u"OCNP_Pre_ExclusionCours",
                        u"OCNP_Pre_Retenue", u"OCNP_Pre_TIG", u"OCNP_Pre_DevoirsSupp");

struct TypeNaturePunition {
  uint32_t Ident;
  TypeOrigineCreationNaturePunition OrigineCreation;
  Chaine Libelle;
  TypeGenrePunition GenrePunition;
  uint32_t NumeroLettreType;  // TXiLettreType, 0 for none
  uint32_t NumeroSMSType;     // TXiSMSType, 0 for none
};
MK_TYPEINFO_RECORD(TypeNaturePunition, MK_CHAMP(TypeNaturePunition, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNaturePunition, OrigineCreation, &TypeInfo_TypeOrigineCreationNaturePunition),
                   MK_CHAMP(TypeNaturePunition, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNaturePunition, GenrePunition, &TypeInfo_TypeGenrePunition),
                   MK_CHAMP(TypeNaturePunition, NumeroLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNaturePunition, NumeroSMSType, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeNaturePunition);

class TXiNaturePunition_Base : public TXiClientServeur<TypeNaturePunition> {
  MK_CLASSE(TXiNaturePunition_Base);

 public:
  TXiNaturePunition_Base(TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes);

  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeNaturePunition& AArticle) = 0;
  // The templates, 0 allowed.
  void DeclarerReferences() override;

  TXiLettreType* FLettresTypes;
  TXiSMSType* FSMSTypes;
  TIndexComparaison<TypeNaturePunition>* FIndexLibelle;          // 1, unique
  TIndexComparaison<TypeNaturePunition>* FIndexGenreLibelle;     // 2, unique
  TIndexComparaison<TypeNaturePunition>* FIndexOrigineCreation;  // 3, conditional: built-in natures
  TIndexComparaison<TypeNaturePunition>* FIndexLettreType;       // 4
  TIndexComparaison<TypeNaturePunition>* FIndexSMSType;          // 5
};

class TXiNaturePunition : public TXiNaturePunition_Base {
  MK_CLASSE(TXiNaturePunition);

 public:
  TXiNaturePunition(TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes);

  // modeUnique for the four built-in natures, modeNonIndexe for the others.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeNaturePunition& AArticle) override;
  // Zeroes, then of kind GP_Autre.
  void InitialiserArticle(TypeNaturePunition& AArticle) override;
  using TXiNaturePunition_Base::InitialiserArticle;
  // Only an existing nature of the school's own (False for a built-in one
  // and for a number that designates no row).
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;

  // The built-in nature of that origin, 0 when absent or when AOrigine is
  // not a built-in origin.
  uint32_t NumeroNatureDOrigine(TypeOrigineCreationNaturePunition AOrigine);
  uint32_t NumeroNatureExclusionCours();
  // The nature's kind, GP_Autre when there is no such nature.
  TypeGenrePunition GenrePunitionDeNature(uint32_t ANumero);
  // The nature's templates, 0 when there is no such nature.
  uint32_t NumeroLettreTypeDeNature(uint32_t ANumero);
  uint32_t NumeroSMSTypeDeNature(uint32_t ANumero);
  // The natures of a template, by ascending article number.
  TCardinalDynArray NumerosNaturesDeLettreType(uint32_t ANumero);
  TCardinalDynArray NumerosNaturesDeSMSType(uint32_t ANumero);
  // The built-in origin a label of an older stored format stands for
  // (compared without regard to case), OCNP_Utilisateur for any other.
  static TypeOrigineCreationNaturePunition OrigineCreationDeLibelle(const Chaine& ALibelle);
};
