#include "queries/RequetesVisu_Coordonnees.h"

#include "queries/RequetesVisu_Pays.h"
#include "queries/RequetesVisu_Ville.h"
#include "queries/Requetes_Coordonnees.h"
#include "tables/common/UtilitaireFormatage.h"

MK_DEFINIR_CLASSE(TRequetesVisuCoordonnees, TRequetesVisu, nullptr)

TRequetesVisuCoordonnees::TRequetesVisuCoordonnees(TRequetesCoordonnees* ARequetesCoordonnees,
                                                   TRequetesVisuPays* ARequetesVisuPays,
                                                   TRequetesVisuVille* ARequetesVisuVille)
    : FRequetesCoordonnees(ARequetesCoordonnees),
      FRequetesVisuPays(ARequetesVisuPays),
      FRequetesVisuVille(ARequetesVisuVille) {}

void TRequetesVisuCoordonnees::InfosAdresse(uint32_t ANumeroCoordonnees, TypeInfosAdresse& AInfos) {
  FRequetesCoordonnees->InfosAdresse(ANumeroCoordonnees, AInfos);
}

Chaine TRequetesVisuCoordonnees::PaysDeCoordonnees(uint32_t ANumeroCoordonnees) {
  TypeInfosAdresse infos;
  InfosAdresse(ANumeroCoordonnees, infos);
  return FRequetesVisuPays->NomPays(infos.NumeroPays);
}

Chaine TRequetesVisuCoordonnees::VilleDeCoordonnees(uint32_t ANumeroCoordonnees) {
  TypeInfosAdresse infos;
  InfosAdresse(ANumeroCoordonnees, infos);
  return FRequetesVisuVille->LibelleVille(infos.NumeroVille);
}

Chaine TRequetesVisuCoordonnees::CodeDepartementDeCoordonnees(uint32_t ANumeroCoordonnees) {
  TypeInfosAdresse infos;
  InfosAdresse(ANumeroCoordonnees, infos);
  return infos.CodeDepartement;
}

Chaine TRequetesVisuCoordonnees::TelephoneFixe(uint32_t ANumeroCoordonnees, bool AFormate) {
  TypeInfosTelephone infos;
  FRequetesCoordonnees->InfosTelephone(ANumeroCoordonnees, infos);
  return AFormate ? FormaterTelephone(infos.TelephoneFixe) : infos.TelephoneFixe;
}

Chaine TRequetesVisuCoordonnees::AutreTelephone(uint32_t ANumeroCoordonnees, bool AFormate) {
  TypeInfosTelephone infos;
  FRequetesCoordonnees->InfosTelephone(ANumeroCoordonnees, infos);
  return AFormate ? FormaterTelephone(infos.AutreTelephone) : infos.AutreTelephone;
}

Chaine TRequetesVisuCoordonnees::IndicatifPortable(uint32_t ANumeroCoordonnees) {
  TypeInfosTelephone infos;
  FRequetesCoordonnees->InfosTelephone(ANumeroCoordonnees, infos);
  return infos.IndicatifTelPortable;
}

Chaine TRequetesVisuCoordonnees::TelephonePortable(uint32_t ANumeroCoordonnees, int32_t AMode) {
  TypeInfosTelephone infos;
  FRequetesCoordonnees->InfosTelephone(ANumeroCoordonnees, infos);
  switch (AMode) {
    case 1:
      return FormaterTelephone(infos.NumeroTelPortable);
    case 2:
      return FormaterTelephonePortable(infos.NumeroTelPortable, infos.IndicatifTelPortable, true);
    default:
      return infos.NumeroTelPortable;
  }
}

Chaine TRequetesVisuCoordonnees::Email(uint32_t ANumeroCoordonnees) {
  TypeInfosWeb infos;
  FRequetesCoordonnees->InfosWeb(ANumeroCoordonnees, infos);
  return infos.Email;
}

Chaine TRequetesVisuCoordonnees::FormaterTelephone(const Chaine& ANumero) {
  return UtilitaireFormatage::TUtilitaireTelephone::FormateNumeroDeTelephoneAvecEspaces(ANumero);
}

Chaine TRequetesVisuCoordonnees::FormaterTelephonePortable(const Chaine& ANumero, const Chaine& AIndicatif,
                                                           bool AAvecIndicatif) {
  return UtilitaireFormatage::TUtilitaireTelephone::FormateNumeroDeTelephonePortable(
      UtilitaireFormatage::TypeTelephonePortable{AIndicatif, ANumero}, AAvecIndicatif);
}
