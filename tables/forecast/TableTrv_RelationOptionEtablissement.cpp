#include "tables/forecast/TableTrv_RelationOptionEtablissement.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/forecast/TableTrv_RelationSpecialiteOption.h"

MK_DEFINIR_CLASSE(TXiRelationOptionEtablissement_Base, TXiClientServeur<TypeRelationOptionEtablissement>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationOptionEtablissement, TXiRelationOptionEtablissement_Base, nullptr)

TXiRelationOptionEtablissement_Base::TXiRelationOptionEtablissement_Base(
    TXiEtablissement* AEtablissements, TXiRelationSpecialiteOption* ARelationsSpecialiteOption)
    : FEtablissements(AEtablissements), FRelationsSpecialiteOption(ARelationsSpecialiteOption) {
  FIndexRelationSpecialiteOptionEtablissement =
      DeclarerIndex(true, {u"NumeroRelationSpecialiteOption", u"NumeroEtablissement"});
  FIndexEtablissementRelationSpecialiteOption =
      DeclarerIndex(false, {u"NumeroEtablissement", u"NumeroRelationSpecialiteOption"});
}

void TXiRelationOptionEtablissement_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationOptionEtablissement>::DeclarerReferences();
  DeclarerReference(u"NumeroEtablissement", FEtablissements, false);
  DeclarerReference(u"NumeroRelationSpecialiteOption", FRelationsSpecialiteOption, false);
}

void TXiRelationOptionEtablissement_Base::NumerosRelationsDeRelationSpecialiteOption(
    uint32_t ANumeroRelationSpecialiteOption, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexRelationSpecialiteOptionEtablissement, {ANumeroRelationSpecialiteOption}, ANumeros);
}

void TXiRelationOptionEtablissement_Base::NumerosRelationsDEtablissement(uint32_t ANumeroEtablissement,
                                                                         TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexEtablissementRelationSpecialiteOption, {ANumeroEtablissement}, ANumeros);
}

void TXiRelationOptionEtablissement_Base::NumerosEtablissementsDeRelationSpecialiteOption(
    uint32_t ANumeroRelationSpecialiteOption, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexRelationSpecialiteOptionEtablissement, {ANumeroRelationSpecialiteOption}, ANumeros);
  uint32_t* numeros = ANumeros.Modifiable();
  for (int32_t i = 0; i < ANumeros.Length(); ++i)
    numeros[i] = static_cast<const TypeRelationOptionEtablissement*>(RecordDeNumero(numeros[i]))->NumeroEtablissement;
}

TXiRelationOptionEtablissement::TXiRelationOptionEtablissement(TXiEtablissement* AEtablissements,
                                                               TXiRelationSpecialiteOption* ARelationsSpecialiteOption)
    : TXiRelationOptionEtablissement_Base(AEtablissements, ARelationsSpecialiteOption) {}
