#pragma once
// TRequetesEtablissement: the establishments the base knows (pupils' former
// schools, partner schools): their contact details in the establishment
// layout, their address, the establishments of a town, and the search of an
// establishment by RNE number or by name and town. Missing rows give blank
// records or 0. Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/TableauDynamique.h"
#include "platform/Texte.h"
#include "platform/TypeInfo.h"

class TXiEtablissement;
class TXiCoordonnees;
class TXiVille;
class TXiPays;
class TXiDepartement;
class TRequetesCoordonnees;
struct TypeCoordonnees;
struct TypeInfosAdresse;

// The contact details of an establishment as its forms show them.
struct TypeCoordonneesEtablissement {
  Chaine Adresse1;
  Chaine Adresse2;
  Chaine Adresse3;
  Chaine Adresse4;
  Chaine CodePostal;
  uint32_t NumeroVille = 0;
  uint32_t NumeroDepartement = 0;
  uint32_t NumeroPays = 0;
  Chaine TelSecretariat;
  Chaine TelScolarite;
  Chaine Fax;
  Chaine SiteInternet;
  Chaine EMail;
};
// The contact details travel whole in the calls of the establishments service.
MK_TYPEINFO_RECORD(TypeCoordonneesEtablissement,
                   MK_CHAMP(TypeCoordonneesEtablissement, Adresse1, &TypeInfo_String),
                   MK_CHAMP(TypeCoordonneesEtablissement, Adresse2, &TypeInfo_String),
                   MK_CHAMP(TypeCoordonneesEtablissement, Adresse3, &TypeInfo_String),
                   MK_CHAMP(TypeCoordonneesEtablissement, Adresse4, &TypeInfo_String),
                   MK_CHAMP(TypeCoordonneesEtablissement, CodePostal, &TypeInfo_String),
                   MK_CHAMP(TypeCoordonneesEtablissement, NumeroVille, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCoordonneesEtablissement, NumeroDepartement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCoordonneesEtablissement, NumeroPays, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCoordonneesEtablissement, TelSecretariat, &TypeInfo_String),
                   MK_CHAMP(TypeCoordonneesEtablissement, TelScolarite, &TypeInfo_String),
                   MK_CHAMP(TypeCoordonneesEtablissement, Fax, &TypeInfo_String),
                   MK_CHAMP(TypeCoordonneesEtablissement, SiteInternet, &TypeInfo_String),
                   MK_CHAMP(TypeCoordonneesEtablissement, EMail, &TypeInfo_String));

class TRequetesEtablissement : public TRequetesXi {
  MK_CLASSE(TRequetesEtablissement);

 public:
  TRequetesEtablissement(TXiEtablissement* AEtablissements, TXiCoordonnees* ACoordonnees, TXiVille* AVilles,
                         TXiPays* APays, TXiDepartement* ADepartements, TRequetesCoordonnees* ARequetesCoordonnees);

  // Secretariat <- fixed telephone, schooling office <- mobile number
  // (without prefix), fax <- other telephone.
  void CoordonneesEnCoordonneesEtablissement(const TypeCoordonnees& ACoordonnees,
                                             TypeCoordonneesEtablissement& AResultat);
  // The same from the blank row of a new address.
  void CoordonneesEtablissementVides(TypeCoordonneesEtablissement& AResultat);
  // The same from the establishment's address; the blank row when the
  // establishment or its address does not exist.
  void CoordonneesEtablissement(uint32_t AEtablissement, TypeCoordonneesEtablissement& AResultat);
  void InfosAdresseEtablissement(uint32_t AEtablissement, TypeInfosAdresse& AInfos);
  // Every establishment, in article order, whose address is in the town.
  void EtablissementsDeVille(uint32_t AVille, TCardinalDynArray& AEtablissements);
  int32_t NombreEtablissementsDeVille(uint32_t AVille);
  // EtablissementDeRNEOuNom with the town's name (empty for no town).
  uint32_t EtablissementDeRNEOuNomEtVille(const Chaine& ARNE, const Chaine& ANom, uint32_t AVille);
  // With an RNE number, the establishment of that number; otherwise, with a
  // name and a town name, the first establishment of that name whose address
  // town has that name, ignoring case; otherwise 0.
  uint32_t EtablissementDeRNEOuNom(const Chaine& ARNE, const Chaine& ANom, const Chaine& ANomVille);

 private:
  // The name of the town of the establishment's address; empty when none.
  Chaine NomVilleEtablissement(uint32_t AEtablissement);
  // The establishment's address number, 0 when it does not exist.
  uint32_t CoordonneesDe(uint32_t AEtablissement);

  TXiEtablissement* FEtablissements;
  TXiCoordonnees* FCoordonnees;
  TXiVille* FVilles;
  TXiPays* FPays;
  TXiDepartement* FDepartements;
  TRequetesCoordonnees* FRequetesCoordonnees;
};
