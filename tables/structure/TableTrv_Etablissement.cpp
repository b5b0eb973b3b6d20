#include "tables/structure/TableTrv_Etablissement.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/structure/TableTrv_GenreEtablissement.h"
#include "tables/structure/TableTrv_Zone.h"

MK_DEFINIR_CLASSE(TXiEtablissement_Base, TXiClientServeur<TypeEtablissement>, nullptr)
MK_DEFINIR_CLASSE(TXiEtablissement, TXiEtablissement_Base, nullptr)

TXiEtablissement_Base::TXiEtablissement_Base(TXiCoordonnees* ACoordonnees, TXiZone* AZones,
                                             TXiGenreEtablissement* AGenres)
    : FCoordonnees(ACoordonnees), FGenres(AGenres), FZones(AZones) {
  FIndexNumeroRNE = DeclarerIndexConditionnel<&TXiEtablissement_Base::ModeIndexationNumeroRNE>({u"NumeroRNE"});
  FIndexNom = DeclarerIndex(false, {u"Nom"});
  FIndexNumeroCoordonnees = DeclarerIndex(false, {u"NumeroCoordonnees"});
  FIndexNumeroGenreEtablissement = DeclarerIndex(false, {u"NumeroGenreEtablissement"});
  FIndexNumeroZone = DeclarerIndex(false, {u"NumeroZone"});
}

void TXiEtablissement_Base::DeclarerReferences() {
  TXiClientServeur<TypeEtablissement>::DeclarerReferences();
  DeclarerReference(u"NumeroCoordonnees", FCoordonnees, true);
  DeclarerReference(u"NumeroGenreEtablissement", FGenres, true);
  DeclarerReference(u"NumeroZone", FZones, true);
}

TXiEtablissement::TXiEtablissement(TXiCoordonnees* ACoordonnees, TXiZone* AZones, TXiGenreEtablissement* AGenres)
    : TXiEtablissement_Base(ACoordonnees, AZones, AGenres) {}

TypeModeIndexation TXiEtablissement::ModeIndexationNumeroRNE(const TypeEtablissement& AArticle) {
  return AArticle.NumeroRNE.empty() ? modeNonUnique : modeUnique;
}

uint32_t TXiEtablissement::NumeroEtablissementDeRNE(const Chaine& ARNE) {
  // Establishments without national number all share the empty key.
  if (ARNE.empty()) return 0;
  return NumeroDeCle(FIndexNumeroRNE, {ARNE});
}

void TXiEtablissement::InitParcoursParNom(const Chaine& ANom, TParcoursIndex& AParcours) {
  InitParcoursDeCle(AParcours, FIndexNom, {ANom});
}

void TXiEtablissement::InitParcoursParCoordonnees(uint32_t ANumero, TParcoursIndex& AParcours) {
  InitParcoursDeCle(AParcours, FIndexNumeroCoordonnees, {ANumero});
}

void TXiEtablissement::InitParcoursParGenre(uint32_t ANumero, TParcoursIndex& AParcours) {
  InitParcoursDeCle(AParcours, FIndexNumeroGenreEtablissement, {ANumero});
}

void TXiEtablissement::InitParcoursParZone(uint32_t ANumero, TParcoursIndex& AParcours) {
  InitParcoursDeCle(AParcours, FIndexNumeroZone, {ANumero});
}

TypeListeCardinal TXiEtablissement::NumerosEtablissementsDeZone(uint32_t ANumeroZone) {
  return ListeNumerosDeCle(FIndexNumeroZone, {ANumeroZone});
}
