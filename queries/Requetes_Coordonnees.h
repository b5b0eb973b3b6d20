#pragma once
// TRequetesCoordonnees: reads a contact-details row into the records that
// display texts and address labels use: the address with its town, country
// and department resolved, the telephone numbers, the web contacts. A number
// that designates no row reads as the blank row of a new article. Main
// thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"

class TXiCoordonnees;
class TXiVille;
class TXiPays;
class TXiDepartement;

struct TypeInfosAdresse {
  Chaine Adresse1;
  Chaine Adresse2;
  Chaine Adresse3;
  Chaine Adresse4;
  Chaine CodePostal;
  Chaine Ville;
  Chaine Pays;
  Chaine CodeDepartement;
  uint32_t NumeroVille = 0;
  uint32_t NumeroDepartement = 0;
  uint32_t NumeroPays = 0;
  bool AdressePrivee = false;
  bool CourrierPapierAutorise = false;
};

struct TypeInfosTelephone {
  Chaine TelephoneFixe;
  Chaine IndicatifTelPortable;
  Chaine NumeroTelPortable;
  Chaine AutreTelephone;
  bool SMSAutorise = false;
};

struct TypeInfosWeb {
  Chaine Email;
  Chaine SiteInternet;
  bool EMailAutorise = false;
};

class TRequetesCoordonnees : public TRequetesXi {
  MK_CLASSE(TRequetesCoordonnees);

 public:
  TRequetesCoordonnees(TXiCoordonnees* ACoordonnees, TXiVille* AVilles, TXiPays* APays, TXiDepartement* ADepartements);

  // The address lines and postal code copied; town and country names from
  // their tables; the row's own department, else its town's, with its code.
  void InfosAdresse(uint32_t ANumeroCoordonnees, TypeInfosAdresse& AInfos);
  void InfosTelephone(uint32_t ANumeroCoordonnees, TypeInfosTelephone& AInfos);
  void InfosWeb(uint32_t ANumeroCoordonnees, TypeInfosWeb& AInfos);

  TXiCoordonnees* Coordonnees() const { return FCoordonnees; }

 private:
  TXiCoordonnees* FCoordonnees;
  TXiVille* FVilles;
  TXiPays* FPays;
  TXiDepartement* FDepartements;
};
