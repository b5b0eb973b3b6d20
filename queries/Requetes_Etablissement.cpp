#include "queries/Requetes_Etablissement.h"

#include <vector>

#include "platform/Chaines.h"
#include "queries/Requetes_Coordonnees.h"
#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_Ville.h"

MK_DEFINIR_CLASSE(TRequetesEtablissement, TRequetesXi, nullptr)

TRequetesEtablissement::TRequetesEtablissement(TXiEtablissement* AEtablissements, TXiCoordonnees* ACoordonnees,
                                               TXiVille* AVilles, TXiPays* APays, TXiDepartement* ADepartements,
                                               TRequetesCoordonnees* ARequetesCoordonnees)
    : FEtablissements(AEtablissements),
      FCoordonnees(ACoordonnees),
      FVilles(AVilles),
      FPays(APays),
      FDepartements(ADepartements),
      FRequetesCoordonnees(ARequetesCoordonnees) {}

uint32_t TRequetesEtablissement::CoordonneesDe(uint32_t AEtablissement) {
  const TypeEtablissement* etablissement = RecordSiExiste(*FEtablissements, AEtablissement);
  return etablissement != nullptr ? etablissement->NumeroCoordonnees : 0;
}

void TRequetesEtablissement::CoordonneesEnCoordonneesEtablissement(const TypeCoordonnees& ACoordonnees,
                                                                   TypeCoordonneesEtablissement& AResultat) {
  AResultat.Adresse1 = ACoordonnees.Adresse1;
  AResultat.Adresse2 = ACoordonnees.Adresse2;
  AResultat.Adresse3 = ACoordonnees.Adresse3;
  AResultat.Adresse4 = ACoordonnees.Adresse4;
  AResultat.CodePostal = ACoordonnees.CodePostal;
  AResultat.NumeroVille = ACoordonnees.NumeroVille;
  AResultat.NumeroDepartement = ACoordonnees.NumeroDepartement;
  AResultat.NumeroPays = ACoordonnees.NumeroPays;
  AResultat.TelSecretariat = ACoordonnees.TelephoneFixe;
  AResultat.TelScolarite = ACoordonnees.TelephonePortable.Numero;
  AResultat.Fax = ACoordonnees.AutreTelephone;
  AResultat.SiteInternet = ACoordonnees.SiteInternet;
  AResultat.EMail = ACoordonnees.Email;
}

void TRequetesEtablissement::CoordonneesEtablissementVides(TypeCoordonneesEtablissement& AResultat) {
  TypeCoordonnees coordonnees{};
  FCoordonnees->InitialiserArticle(coordonnees);
  CoordonneesEnCoordonneesEtablissement(coordonnees, AResultat);
}

void TRequetesEtablissement::CoordonneesEtablissement(uint32_t AEtablissement,
                                                      TypeCoordonneesEtablissement& AResultat) {
  TypeCoordonnees coordonnees{};
  if (!FCoordonnees->TryLireArticle(CoordonneesDe(AEtablissement), coordonnees))
    FCoordonnees->InitialiserArticle(coordonnees);
  CoordonneesEnCoordonneesEtablissement(coordonnees, AResultat);
}

void TRequetesEtablissement::InfosAdresseEtablissement(uint32_t AEtablissement, TypeInfosAdresse& AInfos) {
  FRequetesCoordonnees->InfosAdresse(CoordonneesDe(AEtablissement), AInfos);
}

void TRequetesEtablissement::EtablissementsDeVille(uint32_t AVille, TCardinalDynArray& AEtablissements) {
  std::vector<uint32_t> etablissements;
  for (uint32_t numero : *FEtablissements) {
    if (FCoordonnees->NumeroVilleDeCoordonnees(RecordDe(*FEtablissements, numero).NumeroCoordonnees) == AVille)
      etablissements.push_back(numero);
  }
  AEtablissements = TCardinalDynArray(etablissements.data(), static_cast<int32_t>(etablissements.size()));
}

int32_t TRequetesEtablissement::NombreEtablissementsDeVille(uint32_t AVille) {
  // The list holds each establishment once: its length is the count.
  TCardinalDynArray etablissements;
  EtablissementsDeVille(AVille, etablissements);
  return etablissements.Length();
}

uint32_t TRequetesEtablissement::EtablissementDeRNEOuNomEtVille(const Chaine& ARNE, const Chaine& ANom,
                                                                uint32_t AVille) {
  return EtablissementDeRNEOuNom(ARNE, ANom, FVilles->GetLibelle(AVille));
}

uint32_t TRequetesEtablissement::EtablissementDeRNEOuNom(const Chaine& ARNE, const Chaine& ANom,
                                                         const Chaine& ANomVille) {
  if (!ARNE.empty()) return FEtablissements->NumeroEtablissementDeRNE(ARNE);
  if (ANom.empty() || ANomVille.empty()) return 0;
  for (uint32_t numero : TableauNumerosDeCle(FEtablissements->FIndexNom, {ANom})) {
    if (AnsiSameText(NomVilleEtablissement(numero), ANomVille)) return numero;
  }
  return 0;
}

Chaine TRequetesEtablissement::NomVilleEtablissement(uint32_t AEtablissement) {
  Chaine libelle;
  FCoordonnees->LibelleVilleDeCoordonnees(CoordonneesDe(AEtablissement), libelle);
  return libelle;
}
