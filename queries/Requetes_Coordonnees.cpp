#include "queries/Requetes_Coordonnees.h"

#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/structure/TableTrv_Departement.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/structure/TableTrv_Ville.h"

MK_DEFINIR_CLASSE(TRequetesCoordonnees, TRequetesXi, nullptr)

namespace {

// The row, or the blank row of a new article when the number designates
// none: the texts of a missing address are those of an empty one.
TypeCoordonnees CoordonneesLireOuVide(TXiCoordonnees& ACoordonnees, uint32_t ANumero) {
  TypeCoordonnees coordonnees{};
  if (!ACoordonnees.TryLireArticle(ANumero, coordonnees)) ACoordonnees.InitialiserArticle(coordonnees);
  return coordonnees;
}

}  // namespace

TRequetesCoordonnees::TRequetesCoordonnees(TXiCoordonnees* ACoordonnees, TXiVille* AVilles, TXiPays* APays,
                                           TXiDepartement* ADepartements)
    : FCoordonnees(ACoordonnees), FVilles(AVilles), FPays(APays), FDepartements(ADepartements) {}

void TRequetesCoordonnees::InfosAdresse(uint32_t ANumeroCoordonnees, TypeInfosAdresse& AInfos) {
  const TypeCoordonnees coordonnees = CoordonneesLireOuVide(*FCoordonnees, ANumeroCoordonnees);
  AInfos = TypeInfosAdresse{};
  AInfos.Adresse1 = coordonnees.Adresse1;
  AInfos.Adresse2 = coordonnees.Adresse2;
  AInfos.Adresse3 = coordonnees.Adresse3;
  AInfos.Adresse4 = coordonnees.Adresse4;
  AInfos.CodePostal = coordonnees.CodePostal;
  if (const TypeVille* ville = RecordSiExiste(*FVilles, coordonnees.NumeroVille)) AInfos.Ville = ville->Libelle;
  if (const TypePays* pays = RecordSiExiste(*FPays, coordonnees.NumeroPays)) AInfos.Pays = pays->Nom;
  AInfos.NumeroDepartement = coordonnees.NumeroDepartement;
  if (AInfos.NumeroDepartement == 0) {
    if (const TypeVille* ville = RecordSiExiste(*FVilles, coordonnees.NumeroVille))
      AInfos.NumeroDepartement = ville->NumeroDepartement;
  }
  if (const TypeDepartement* departement = RecordSiExiste(*FDepartements, AInfos.NumeroDepartement))
    AInfos.CodeDepartement = departement->Code;
  AInfos.NumeroVille = coordonnees.NumeroVille;
  AInfos.NumeroPays = coordonnees.NumeroPays;
  AInfos.AdressePrivee = coordonnees.AdressePrivee;
  AInfos.CourrierPapierAutorise = coordonnees.CourrierPapierAutorise;
}

void TRequetesCoordonnees::InfosTelephone(uint32_t ANumeroCoordonnees, TypeInfosTelephone& AInfos) {
  const TypeCoordonnees coordonnees = CoordonneesLireOuVide(*FCoordonnees, ANumeroCoordonnees);
  AInfos.TelephoneFixe = coordonnees.TelephoneFixe;
  AInfos.IndicatifTelPortable = coordonnees.TelephonePortable.Indicatif;
  AInfos.NumeroTelPortable = coordonnees.TelephonePortable.Numero;
  AInfos.AutreTelephone = coordonnees.AutreTelephone;
  AInfos.SMSAutorise = coordonnees.SMSAutorise;
}

void TRequetesCoordonnees::InfosWeb(uint32_t ANumeroCoordonnees, TypeInfosWeb& AInfos) {
  const TypeCoordonnees coordonnees = CoordonneesLireOuVide(*FCoordonnees, ANumeroCoordonnees);
  AInfos.Email = coordonnees.Email;
  AInfos.SiteInternet = coordonnees.SiteInternet;
  AInfos.EMailAutorise = coordonnees.EmailAutorise;
}
