#include "tables/structure/TableTrv_EtablissementBase.h"

#include "platform/Assertions.h"
#include "tables/common/CleIndex.h"
#include "tables/common/RessourcesTablesReference.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/structure/TableTrv_Etablissement.h"

MK_DEFINIR_CLASSE(TXiEtablissementBase_Base, TXiClientServeur<TypeEtablissementBase>, nullptr)
MK_DEFINIR_CLASSE(TXiEtablissementBase, TXiEtablissementBase_Base, nullptr)

TXiEtablissementBase_Base::TXiEtablissementBase_Base(TXiEntete* AEntetes, TXiEtablissement* AEtablissements)
    : FEntetes(AEntetes), FEtablissements(AEtablissements) {
  MK_ASSERT(AEntetes != nullptr, LoadResString(rsEtablissementBaseSansEntetes));
  FIndexRang = DeclarerIndexConditionnel<&TXiEtablissementBase_Base::ModeIndexationRang>({u"Rang"});
  FIndexNumeroEnteteParDefaut = DeclarerIndex(false, {u"NumeroEnteteParDefaut"});
  FIndexNumeroEtablissement = DeclarerIndex(false, {u"NumeroEtablissement"});
}

void TXiEtablissementBase_Base::DeclarerReferences() {
  TXiClientServeur<TypeEtablissementBase>::DeclarerReferences();
  DeclarerReference(u"NumeroEnteteParDefaut", FEntetes, false);
  DeclarerReference(u"NumeroEtablissement", FEtablissements, false);
}

TXiEtablissementBase::TXiEtablissementBase(TXiEntete* AEntetes, TXiEtablissement* AEtablissements)
    : TXiEtablissementBase_Base(AEntetes, AEtablissements) {}

bool TXiEtablissementBase::EstSupprimable(uint32_t ANumero) {
  const uint32_t principal = GetEtablissementPrincipal();
  return principal == 0 || ANumero != principal;
}

void TXiEtablissementBase::InitialiserArticle(TypeEtablissementBase& AArticle) {
  TXiEtablissementBase_Base::InitialiserArticle(AArticle);
  AArticle.Sensible = false;
  AArticle.OrigineConstruction = OC_NouvelleBase;
  // Copied: a later change of the main header leaves existing rows alone.
  AArticle.NumeroEnteteParDefaut = FEntetes->NumeroEnteteParDefaut();
}

TypeModeIndexation TXiEtablissementBase::ModeIndexationRang(const TypeEtablissementBase& AArticle) {
  return AArticle.Rang == Et_Principal ? modeUnique : modeNonUnique;
}

uint32_t TXiEtablissementBase::NumeroEtablissementBaseDeRang(TypeRangEtablissement ARang) {
  if (ARang != Et_Principal) return 0;
  return NumeroDeCle(FIndexRang, {Et_Principal});
}

uint32_t TXiEtablissementBase::GetEtablissementPrincipal() { return NumeroEtablissementBaseDeRang(Et_Principal); }

void TXiEtablissementBase::NumerosEtablissementsBaseDeEntete(uint32_t ANumeroEntete, TDynArray<uint32_t>& ANumeros) {
  GetNumerosDeCle(FIndexNumeroEnteteParDefaut, {ANumeroEntete}, ANumeros);
}
