#include "tables/forecast/TableTrv_RelationOrientationEtablissement.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/forecast/TableTrv_Orientation.h"

MK_DEFINIR_CLASSE(TXiRelationOrientationEtablissement_Base, TXiClientServeur<TypeRelationOrientationEtablissement>,
                  nullptr)
MK_DEFINIR_CLASSE(TXiRelationOrientationEtablissement, TXiRelationOrientationEtablissement_Base, nullptr)

TXiRelationOrientationEtablissement_Base::TXiRelationOrientationEtablissement_Base(TXiEtablissement* AEtablissements,
                                                                                   TXiOrientation* AOrientations)
    : FEtablissements(AEtablissements), FOrientations(AOrientations) {
  FIndexOrientationEtablissement = DeclarerIndex(true, {u"NumeroOrientation", u"NumeroEtablissement"});
  FIndexEtablissementOrientation = DeclarerIndex(false, {u"NumeroEtablissement", u"NumeroOrientation"});
}

void TXiRelationOrientationEtablissement_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationOrientationEtablissement>::DeclarerReferences();
  DeclarerReference(u"NumeroEtablissement", FEtablissements, false);
  DeclarerReference(u"NumeroOrientation", FOrientations, false);
}

void TXiRelationOrientationEtablissement_Base::NumerosRelationsDOrientation(uint32_t ANumeroOrientation,
                                                                            TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexOrientationEtablissement, {ANumeroOrientation}, ANumeros);
}

void TXiRelationOrientationEtablissement_Base::NumerosRelationsDEtablissement(uint32_t ANumeroEtablissement,
                                                                              TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexEtablissementOrientation, {ANumeroEtablissement}, ANumeros);
}

void TXiRelationOrientationEtablissement_Base::NumerosEtablissementsDOrientation(uint32_t ANumeroOrientation,
                                                                                 TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexOrientationEtablissement, {ANumeroOrientation}, ANumeros);
  uint32_t* numeros = ANumeros.Modifiable();
  for (int32_t i = 0; i < ANumeros.Length(); ++i)
    numeros[i] =
        static_cast<const TypeRelationOrientationEtablissement*>(RecordDeNumero(numeros[i]))->NumeroEtablissement;
}

TXiRelationOrientationEtablissement::TXiRelationOrientationEtablissement(TXiEtablissement* AEtablissements,
                                                                         TXiOrientation* AOrientations)
    : TXiRelationOrientationEtablissement_Base(AEtablissements, AOrientations) {}
