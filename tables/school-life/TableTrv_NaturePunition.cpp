#include "tables/school-life/TableTrv_NaturePunition.h"

#include "platform/Chaines.h"
#include "tables/common/CleIndex.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/communication/TableTrv_SMSType.h"

MK_DEFINIR_CLASSE(TXiNaturePunition_Base, TXiClientServeur<TypeNaturePunition>, nullptr)
MK_DEFINIR_CLASSE(TXiNaturePunition, TXiNaturePunition_Base, nullptr)

TXiNaturePunition_Base::TXiNaturePunition_Base(TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes)
    : FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes) {
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexGenreLibelle = DeclarerIndex(true, {u"GenrePunition", u"Libelle"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiNaturePunition_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
  FIndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
  FIndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiNaturePunition_Base::DeclarerReferences() {
  TXiClientServeur<TypeNaturePunition>::DeclarerReferences();
  DeclarerReference(u"NumeroLettreType", FLettresTypes, true);
  DeclarerReference(u"NumeroSMSType", FSMSTypes, true);
}

TXiNaturePunition::TXiNaturePunition(TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes)
    : TXiNaturePunition_Base(ALettresTypes, ASMSTypes) {}

TypeModeIndexation TXiNaturePunition::ModeIndexationOrigineCreation(const TypeNaturePunition& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCNP_Pre_ExclusionCours, OCNP_Pre_DevoirsSupp);
}

void TXiNaturePunition::InitialiserArticle(TypeNaturePunition& AArticle) {
  TXiNaturePunition_Base::InitialiserArticle(AArticle);
  AArticle.GenrePunition = GP_Autre;
}

bool TXiNaturePunition::EstModifiable(uint32_t ANumero) {
  return EstOrigineCreationDans(*this, ANumero, &TypeNaturePunition::OrigineCreation, OCNP_Utilisateur,
                                OCNP_Utilisateur);
}

bool TXiNaturePunition::EstSupprimable(uint32_t ANumero) { return EstModifiable(ANumero); }

uint32_t TXiNaturePunition::NumeroNatureDOrigine(TypeOrigineCreationNaturePunition AOrigine) {
  if (::ModeIndexationOrigineCreation(AOrigine, OCNP_Pre_ExclusionCours, OCNP_Pre_DevoirsSupp) == modeNonIndexe)
    return 0;
  return NumeroDeCle(FIndexOrigineCreation, {AOrigine});
}

uint32_t TXiNaturePunition::NumeroNatureExclusionCours() { return NumeroNatureDOrigine(OCNP_Pre_ExclusionCours); }

TypeGenrePunition TXiNaturePunition::GenrePunitionDeNature(uint32_t ANumero) {
  const TypeNaturePunition* nature = RecordSiExiste(*this, ANumero);
  return nature != nullptr ? nature->GenrePunition : GP_Autre;
}

uint32_t TXiNaturePunition::NumeroLettreTypeDeNature(uint32_t ANumero) {
  const TypeNaturePunition* nature = RecordSiExiste(*this, ANumero);
  return nature != nullptr ? nature->NumeroLettreType : 0;
}

uint32_t TXiNaturePunition::NumeroSMSTypeDeNature(uint32_t ANumero) {
  const TypeNaturePunition* nature = RecordSiExiste(*this, ANumero);
  return nature != nullptr ? nature->NumeroSMSType : 0;
}

TCardinalDynArray TXiNaturePunition::NumerosNaturesDeLettreType(uint32_t ANumero) {
  return TableauNumerosDeCle(FIndexLettreType, {ANumero});
}

TCardinalDynArray TXiNaturePunition::NumerosNaturesDeSMSType(uint32_t ANumero) {
  return TableauNumerosDeCle(FIndexSMSType, {ANumero});
}

TypeOrigineCreationNaturePunition TXiNaturePunition::OrigineCreationDeLibelle(const Chaine& ALibelle) {
  // The labels the older stored formats gave the built-in natures.
  static constexpr struct {
    const char16_t* Libelle;
    TypeOrigineCreationNaturePunition Origine;
  } cLibelles[] = {
      {u"Exclusion de cours", OCNP_Pre_ExclusionCours},
      {u"Retenue", OCNP_Pre_Retenue},
      {u"TIG", OCNP_Pre_TIG},
      {u"Devoir supplémentaires", OCNP_Pre_DevoirsSupp},
  };
  for (const auto& l : cLibelles)
    if (AnsiSameText(ALibelle, l.Libelle)) return l.Origine;
  return OCNP_Utilisateur;
}
