#include "tables/school-life/TableTrv_NatureSanction.h"

#include "platform/Chaines.h"
#include "tables/common/CleIndex.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/communication/TableTrv_SMSType.h"

MK_DEFINIR_CLASSE(TXiNatureSanction_Base, TXiClientServeur<TypeNatureSanction>, nullptr)
MK_DEFINIR_CLASSE(TXiNatureSanction, TXiNatureSanction_Base, nullptr)

TXiNatureSanction_Base::TXiNatureSanction_Base(TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes)
    : FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes) {
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexGenreLibelle = DeclarerIndex(true, {u"GenreSanction", u"Libelle"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiNatureSanction_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
  FIndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
  FIndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiNatureSanction_Base::DeclarerReferences() {
  TXiClientServeur<TypeNatureSanction>::DeclarerReferences();
  DeclarerReference(u"NumeroLettreType", FLettresTypes, true);
  DeclarerReference(u"NumeroSMSType", FSMSTypes, true);
}

TXiNatureSanction::TXiNatureSanction(TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes)
    : TXiNatureSanction_Base(ALettresTypes, ASMSTypes) {}

TypeModeIndexation TXiNatureSanction::ModeIndexationOrigineCreation(const TypeNatureSanction& AArticle) {
  return ::ModeIndexationOrigineCreation(
      static_cast<uint8_t>(AArticle.OrigineCreation),
      static_cast<uint8_t>(TypeOrigineCreationNatureSanction::OCNS_Pre_Avertissement),
      static_cast<uint8_t>(TypeOrigineCreationNatureSanction::OCNS_Pre_ExclusionDP));
}

bool TXiNatureSanction::EstModifiable(uint32_t ANumero) {
  return EstOrigineCreationDans(*this, ANumero, &TypeNatureSanction::OrigineCreation,
                                TypeOrigineCreationNatureSanction::OCNS_Utilisateur,
                                TypeOrigineCreationNatureSanction::OCNS_Utilisateur);
}

bool TXiNatureSanction::EstSupprimable(uint32_t ANumero) { return EstModifiable(ANumero); }

TCardinalDynArray TXiNatureSanction::NumerosNaturesDeLettreType(uint32_t ANumero) {
  return TableauNumerosDeCle(FIndexLettreType, {ANumero});
}

TCardinalDynArray TXiNatureSanction::NumerosNaturesDeSMSType(uint32_t ANumero) {
  return TableauNumerosDeCle(FIndexSMSType, {ANumero});
}

void TXiNatureSanction::LibelleDeNature(uint32_t ANumero, Chaine& ALibelle) {
  const TypeNatureSanction* nature = RecordSiExiste(*this, ANumero);
  ALibelle = nature != nullptr ? nature->Libelle : Chaine();
}

TypeOrigineCreationNatureSanction TXiNatureSanction::OrigineCreationDeLibelle(const Chaine& ALibelle) {
  using enum TypeOrigineCreationNatureSanction;
  // The labels the older stored formats gave the built-in natures.
  static constexpr struct {
    const char16_t* Libelle;
    TypeOrigineCreationNatureSanction Origine;
  } cLibelles[] = {
      {u"Avertissement", OCNS_Pre_Avertissement},
      {u"Blâme", OCNS_Pre_Blame},
      {u"Exclusion temporaire", OCNS_Pre_ExclusionTemporaire},
      {u"Exclusion définitive", OCNS_Pre_ExclusionDefinitive},
      {u"Exclusion Internat", OCNS_Pre_ExclusionInternat},
      {u"Exclusion DP", OCNS_Pre_ExclusionDP},
  };
  for (const auto& l : cLibelles)
    if (AnsiSameText(ALibelle, l.Libelle)) return l.Origine;
  return OCNS_Utilisateur;
}
