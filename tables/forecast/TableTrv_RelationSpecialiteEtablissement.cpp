#include "tables/forecast/TableTrv_RelationSpecialiteEtablissement.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/forecast/TableTrv_Specialite.h"

MK_DEFINIR_CLASSE(TXiRelationSpecialiteEtablissement_Base, TXiClientServeur<TypeRelationSpecialiteEtablissement>,
                  nullptr)
MK_DEFINIR_CLASSE(TXiRelationSpecialiteEtablissement, TXiRelationSpecialiteEtablissement_Base, nullptr)

TXiRelationSpecialiteEtablissement_Base::TXiRelationSpecialiteEtablissement_Base(TXiEtablissement* AEtablissements,
                                                                                 TXiSpecialite* ASpecialites)
    : FEtablissements(AEtablissements), FSpecialites(ASpecialites) {
  FIndexSpecialiteEtablissement = DeclarerIndex(true, {u"NumeroSpecialite", u"NumeroEtablissement"});
  FIndexEtablissementSpecialite = DeclarerIndex(false, {u"NumeroEtablissement", u"NumeroSpecialite"});
}

void TXiRelationSpecialiteEtablissement_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationSpecialiteEtablissement>::DeclarerReferences();
  DeclarerReference(u"NumeroEtablissement", FEtablissements, false);
  DeclarerReference(u"NumeroSpecialite", FSpecialites, false);
}

void TXiRelationSpecialiteEtablissement_Base::NumerosRelationsDeSpecialite(uint32_t ANumeroSpecialite,
                                                                           TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexSpecialiteEtablissement, {ANumeroSpecialite}, ANumeros);
}

void TXiRelationSpecialiteEtablissement_Base::NumerosRelationsDEtablissement(uint32_t ANumeroEtablissement,
                                                                             TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexEtablissementSpecialite, {ANumeroEtablissement}, ANumeros);
}

void TXiRelationSpecialiteEtablissement_Base::NumerosEtablissementsDeSpecialite(uint32_t ANumeroSpecialite,
                                                                                TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexSpecialiteEtablissement, {ANumeroSpecialite}, ANumeros);
  uint32_t* numeros = ANumeros.Modifiable();
  for (int32_t i = 0; i < ANumeros.Length(); ++i)
    numeros[i] =
        static_cast<const TypeRelationSpecialiteEtablissement*>(RecordDeNumero(numeros[i]))->NumeroEtablissement;
}

TXiRelationSpecialiteEtablissement::TXiRelationSpecialiteEtablissement(TXiEtablissement* AEtablissements,
                                                                       TXiSpecialite* ASpecialites)
    : TXiRelationSpecialiteEtablissement_Base(AEtablissements, ASpecialites) {}
