#include "tables/settings/ParametresTrv_Brevet.h"

#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "tables/common/RessourcesTablesReference.h"

MK_DEFINIR_CLASSE(TParametresBrevet, TParametresBase, nullptr)

namespace {

using Type_Arrondi::TypeArrondi;

TypeGenreAffectationAuto GenreDepuisCardinal(uint32_t AValeur) {
  if (AValeur > Aff_Auto_Avis)
    throw ERangeError(Format(LoadResString(rsBrevetGenreAffectationIncorrect), {static_cast<long long>(AValeur)}));
  return static_cast<TypeGenreAffectationAuto>(AValeur);
}

TypeArrondi ArrondiDepuisCardinal(uint32_t AValeur) {
  if (AValeur > static_cast<uint32_t>(TypeArrondi::DixiemePointLePlusProche))
    throw ERangeError(Format(LoadResString(rsBrevetArrondiIncorrect), {static_cast<long long>(AValeur)}));
  return static_cast<TypeArrondi>(AValeur);
}

}  // namespace

TParametresBrevet::TParametresBrevet() { Initialiser(); }

void TParametresBrevet::Initialiser() {
  FArrondiGeneral = TypeArrondi::DemiPointSuperieur;
  FSeuilsAffectationMaitrise[Aff_Auto_MaitriseA2] = 2560;
  FSeuilsAffectationMaitrise[Aff_Auto_Avis] = 28160;
  FMasquerMatiereHistoireDesArts = false;
}

void TParametresBrevet::ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) {
  switch (AOperation) {
    case cOperationArrondiGeneral:
      SetArrondiGeneral(ArrondiDepuisCardinal(AParametres.GetCardinal(u"")));
      break;
    case cOperationSeuilAffectationMaitrise: {
      const uint32_t seuil = AParametres.GetCardinal(u"SAM");
      SetSeuilAffectationMaitrise(GenreDepuisCardinal(AParametres.GetCardinal(u"GSAM")), seuil);
      break;
    }
    case cOperationMasquerMatiereHistoireDesArts:
      SetMasquerMatiereHistoireDesArts(AParametres.GetBoolean(u""));
      break;
    default:
      // An operation of a newer program: nothing to do here.
      break;
  }
}

void TParametresBrevet::SetArrondiGeneral(TypeArrondi AValeur) {
  uint32_t arrondi = static_cast<uint32_t>(FArrondiGeneral);
  const uint32_t nouveau = static_cast<uint32_t>(ArrondiDepuisCardinal(static_cast<uint32_t>(AValeur)));
  if (arrondi == nouveau) return;
  ChangerCardinal(arrondi, nouveau, cOperationArrondiGeneral);
  FArrondiGeneral = AValeur;
}

uint32_t TParametresBrevet::GetSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenre) const {
  return FSeuilsAffectationMaitrise[GenreDepuisCardinal(AGenre)];
}

void TParametresBrevet::SetSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenre, uint32_t ASeuil) {
  uint32_t& seuil = FSeuilsAffectationMaitrise[GenreDepuisCardinal(AGenre)];
  if (seuil == ASeuil) return;
  AvantModification();
  seuil = ASeuil;
  TTableauParametres valeurs;
  int32_t nombre = 0;
  AjouterParametre(valeurs, CreerParametreCardinal(AGenre, u"GSAM"), nombre);
  AjouterParametre(valeurs, CreerParametreCardinal(ASeuil, u"SAM"), nombre);
  EnregistrerParametres(cOperationSeuilAffectationMaitrise, valeurs, nombre);
}

void TParametresBrevet::SetMasquerMatiereHistoireDesArts(Boolean AValeur) {
  ChangerBooleen(FMasquerMatiereHistoireDesArts, AValeur, cOperationMasquerMatiereHistoireDesArts);
}
