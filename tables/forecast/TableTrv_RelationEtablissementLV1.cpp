#include "tables/forecast/TableTrv_RelationEtablissementLV1.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/forecast/TableTrv_LV1.h"

MK_DEFINIR_CLASSE(TXiRelationEtablissementLV1_Base, TXiClientServeur<TypeRelationEtablissementLV1>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationEtablissementLV1, TXiRelationEtablissementLV1_Base, nullptr)

TXiRelationEtablissementLV1_Base::TXiRelationEtablissementLV1_Base(TXiEtablissement* AEtablissements, TXiLV1* ALV1)
    : FEtablissements(AEtablissements), FLV1(ALV1) {
  FIndexEtablissementLV1 = DeclarerIndex(true, {u"NumeroEtablissement", u"NumeroLV1"});
  FIndexLV1Etablissement = DeclarerIndex(false, {u"NumeroLV1", u"NumeroEtablissement"});
}

void TXiRelationEtablissementLV1_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationEtablissementLV1>::DeclarerReferences();
  DeclarerReference(u"NumeroEtablissement", FEtablissements, false);
  DeclarerReference(u"NumeroLV1", FLV1, false);
}

void TXiRelationEtablissementLV1_Base::NumerosRelationsDEtablissement(uint32_t ANumeroEtablissement,
                                                                      TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexEtablissementLV1, {ANumeroEtablissement}, ANumeros);
}

void TXiRelationEtablissementLV1_Base::NumerosRelationsDeLV1(uint32_t ANumeroLV1, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexLV1Etablissement, {ANumeroLV1}, ANumeros);
}

void TXiRelationEtablissementLV1_Base::NumerosLV1DEtablissement(uint32_t ANumeroEtablissement,
                                                                TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexEtablissementLV1, {ANumeroEtablissement}, ANumeros);
  uint32_t* numeros = ANumeros.Modifiable();
  for (int32_t i = 0; i < ANumeros.Length(); ++i)
    numeros[i] = static_cast<const TypeRelationEtablissementLV1*>(RecordDeNumero(numeros[i]))->NumeroLV1;
}

TXiRelationEtablissementLV1::TXiRelationEtablissementLV1(TXiEtablissement* AEtablissements, TXiLV1* ALV1)
    : TXiRelationEtablissementLV1_Base(AEtablissements, ALV1) {}
