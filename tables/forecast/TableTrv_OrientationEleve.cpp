#include "tables/forecast/TableTrv_OrientationEleve.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_Zone.h"
#include "tables/forecast/TableTrv_Option.h"
#include "tables/forecast/TableTrv_Orientation.h"
#include "tables/forecast/TableTrv_Specialite.h"

MK_DEFINIR_CLASSE(TXiOrientationEleve_Base, TXiClientServeur<TypeOrientationEleve>, nullptr)
MK_DEFINIR_CLASSE(TXiOrientationEleve, TXiOrientationEleve_Base, nullptr)

TXiOrientationEleve_Base::TXiOrientationEleve_Base(TXiEleve* AEleves, TXiEtablissement* AEtablissements,
                                                   TXiOption* AOptions, TXiOrientation* AOrientations,
                                                   TXiSpecialite* ASpecialites, TXiZone* AZones)
    : FEleves(AEleves),
      FEtablissements(AEtablissements),
      FOptions(AOptions),
      FOrientations(AOrientations),
      FSpecialites(ASpecialites),
      FZones(AZones) {
  FIndexEleveGenreOrdre = DeclarerIndex(true, {u"NumeroEleve", u"GenreOrientation", u"Ordre"});
  FIndexEtablissement = DeclarerIndex(false, {u"NumeroEtablissement"});
  FIndexOption = DeclarerIndex(false, {u"NumeroOption"});
  FIndexOrientation = DeclarerIndex(false, {u"NumeroOrientation"});
  FIndexSpecialite = DeclarerIndex(false, {u"NumeroSpecialite"});
  FIndexZone = DeclarerIndex(false, {u"NumeroZone"});
}

void TXiOrientationEleve_Base::DeclarerReferences() {
  TXiClientServeur<TypeOrientationEleve>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroEtablissement", FEtablissements, true);
  DeclarerReference(u"NumeroOption", FOptions, true);
  DeclarerReference(u"NumeroOrientation", FOrientations, true);
  DeclarerReference(u"NumeroSpecialite", FSpecialites, true);
  DeclarerReference(u"NumeroZone", FZones, true);
}

uint32_t TXiOrientationEleve_Base::NumeroOrientationEleve(uint32_t ANumeroEleve, TypeGenreOrientation AGenreOrientation,
                                                          uint32_t AOrdre) {
  return NumeroDeCle(FIndexEleveGenreOrdre, {ANumeroEleve, AGenreOrientation, AOrdre});
}

void TXiOrientationEleve_Base::NumerosOrientationsDEleve(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexEleveGenreOrdre, {ANumeroEleve}, ANumeros);
}

void TXiOrientationEleve_Base::NumerosOrientationsDEtablissement(uint32_t ANumeroEtablissement,
                                                                 TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexEtablissement, {ANumeroEtablissement}, ANumeros);
}

void TXiOrientationEleve_Base::NumerosOrientationsDOption(uint32_t ANumeroOption, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexOption, {ANumeroOption}, ANumeros);
}

void TXiOrientationEleve_Base::NumerosOrientationsDOrientation(uint32_t ANumeroOrientation,
                                                               TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexOrientation, {ANumeroOrientation}, ANumeros);
}

void TXiOrientationEleve_Base::NumerosOrientationsDeSpecialite(uint32_t ANumeroSpecialite,
                                                               TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexSpecialite, {ANumeroSpecialite}, ANumeros);
}

void TXiOrientationEleve_Base::NumerosOrientationsDeZone(uint32_t ANumeroZone, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexZone, {ANumeroZone}, ANumeros);
}

TXiOrientationEleve::TXiOrientationEleve(TXiEleve* AEleves, TXiEtablissement* AEtablissements, TXiOption* AOptions,
                                         TXiOrientation* AOrientations, TXiSpecialite* ASpecialites, TXiZone* AZones)
    : TXiOrientationEleve_Base(AEleves, AEtablissements, AOptions, AOrientations, ASpecialites, AZones) {}
