#include "tables/forecast/TableTrv_RelationOrientationNiveau.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/school-life/TableTrv_Nature.h"
#include "tables/forecast/TableTrv_Orientation.h"

MK_DEFINIR_CLASSE(TXiRelationOrientationNiveau_Base, TXiClientServeur<TypeRelationOrientationNiveau>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationOrientationNiveau, TXiRelationOrientationNiveau_Base, nullptr)

TXiRelationOrientationNiveau_Base::TXiRelationOrientationNiveau_Base(TXiNature* ANatures, TXiNiveau* ANiveaux,
                                                                     TXiOrientation* AOrientations)
    : FNatures(ANatures), FNiveaux(ANiveaux), FOrientations(AOrientations) {
  FIndexNiveauOrientation = DeclarerIndex(true, {u"NumeroNiveau", u"NumeroOrientation"});
  FIndexOrientationNiveau = DeclarerIndex(false, {u"NumeroOrientation", u"NumeroNiveau"});
  FIndexNature = DeclarerIndex(false, {u"NumeroNature"});
}

void TXiRelationOrientationNiveau_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationOrientationNiveau>::DeclarerReferences();
  DeclarerReference(u"NumeroNature", FNatures, true);
  DeclarerReference(u"NumeroNiveau", FNiveaux, false);
  DeclarerReference(u"NumeroOrientation", FOrientations, false);
}

void TXiRelationOrientationNiveau_Base::NumerosRelationsDeNiveau(uint32_t ANumeroNiveau, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexNiveauOrientation, {ANumeroNiveau}, ANumeros);
}

void TXiRelationOrientationNiveau_Base::NumerosRelationsDOrientation(uint32_t ANumeroOrientation,
                                                                     TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexOrientationNiveau, {ANumeroOrientation}, ANumeros);
}

void TXiRelationOrientationNiveau_Base::NumerosOrientationsDeNiveau(uint32_t ANumeroNiveau,
                                                                    TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexNiveauOrientation, {ANumeroNiveau}, ANumeros);
  uint32_t* numeros = ANumeros.Modifiable();
  for (int32_t i = 0; i < ANumeros.Length(); ++i)
    numeros[i] = static_cast<const TypeRelationOrientationNiveau*>(RecordDeNumero(numeros[i]))->NumeroOrientation;
}

void TXiRelationOrientationNiveau_Base::NumerosRelationsDeNature(uint32_t ANumeroNature, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexNature, {ANumeroNature}, ANumeros);
}

TXiRelationOrientationNiveau::TXiRelationOrientationNiveau(TXiNature* ANatures, TXiNiveau* ANiveaux,
                                                           TXiOrientation* AOrientations)
    : TXiRelationOrientationNiveau_Base(ANatures, ANiveaux, AOrientations) {}
