#include "tables/forecast/TableTrv_RelationSpecialiteOption.h"

#include "tables/common/CleIndex.h"
#include "tables/forecast/TableTrv_Option.h"
#include "tables/forecast/TableTrv_Specialite.h"

MK_DEFINIR_CLASSE(TXiRelationSpecialiteOption_Base, TXiClientServeur<TypeRelationSpecialiteOption>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationSpecialiteOption, TXiRelationSpecialiteOption_Base, nullptr)

TXiRelationSpecialiteOption_Base::TXiRelationSpecialiteOption_Base(TXiOption* AOptions, TXiSpecialite* ASpecialites)
    : FOptions(AOptions), FSpecialites(ASpecialites) {
  FIndexSpecialiteOption = DeclarerIndex(true, {u"NumeroSpecialite", u"NumeroOption"});
  FIndexOptionSpecialite = DeclarerIndex(false, {u"NumeroOption", u"NumeroSpecialite"});
}

void TXiRelationSpecialiteOption_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationSpecialiteOption>::DeclarerReferences();
  DeclarerReference(u"NumeroOption", FOptions, false);
  DeclarerReference(u"NumeroSpecialite", FSpecialites, false);
}

uint32_t TXiRelationSpecialiteOption_Base::NumeroRelation(uint32_t ANumeroSpecialite, uint32_t ANumeroOption) {
  return NumeroDeCle(FIndexSpecialiteOption, {ANumeroSpecialite, ANumeroOption});
}

void TXiRelationSpecialiteOption_Base::NumerosRelationsDeSpecialite(uint32_t ANumeroSpecialite,
                                                                    TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexSpecialiteOption, {ANumeroSpecialite}, ANumeros);
}

void TXiRelationSpecialiteOption_Base::NumerosRelationsDOption(uint32_t ANumeroOption, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexOptionSpecialite, {ANumeroOption}, ANumeros);
}

void TXiRelationSpecialiteOption_Base::NumerosOptionsDeSpecialite(uint32_t ANumeroSpecialite,
                                                                  TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexSpecialiteOption, {ANumeroSpecialite}, ANumeros);
  uint32_t* numeros = ANumeros.Modifiable();
  for (int32_t i = 0; i < ANumeros.Length(); ++i)
    numeros[i] = static_cast<const TypeRelationSpecialiteOption*>(RecordDeNumero(numeros[i]))->NumeroOption;
}

TXiRelationSpecialiteOption::TXiRelationSpecialiteOption(TXiOption* AOptions, TXiSpecialite* ASpecialites)
    : TXiRelationSpecialiteOption_Base(AOptions, ASpecialites) {}
