#pragma once
// The addresses with their ways of contact, pointed to by establishments,
// staff, pupils and guardians: four address lines, postal code, town,
// department and country, telephones, e-mail, web site and what may be
// sent there. A new address takes the telephone prefix that the contact
// settings hold at that moment. The table restricts no change and has no
// built-in row. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"
#include "tables/common/UtilitaireFormatage.h"

class TParametresContact;
class TXiDepartement;
class TXiPays;
class TXiVille;

// A mobile number: the international prefix, then the number. The record's
// type information lives here, with the table that stores it.
using TypeTelephonePortable = UtilitaireFormatage::TypeTelephonePortable;
MK_TYPEINFO_RECORD(TypeTelephonePortable, MK_CHAMP(TypeTelephonePortable, Indicatif, &TypeInfo_String),
                   MK_CHAMP(TypeTelephonePortable, Numero, &TypeInfo_String));

struct TypeCoordonnees {
  uint32_t Ident;
  Chaine Adresse1;
  Chaine Adresse2;
  Chaine Adresse3;
  Chaine Adresse4;
  Chaine CodePostal;
  uint32_t NumeroVille;        // 0 for none
  uint32_t NumeroDepartement;  // 0 for none
  uint32_t NumeroPays;         // 0 for none
  Boolean AdressePrivee;
  Chaine TelephoneFixe;
  TypeTelephonePortable TelephonePortable;
  Boolean SMSAutorise;
  Chaine AutreTelephone;
  Chaine Email;
  Boolean EmailAutorise;
  Boolean CourrierPapierAutorise;
  Chaine SiteInternet;
};
MK_TYPEINFO_RECORD(TypeCoordonnees, MK_CHAMP(TypeCoordonnees, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCoordonnees, Adresse1, &TypeInfo_String),
                   MK_CHAMP(TypeCoordonnees, Adresse2, &TypeInfo_String),
                   MK_CHAMP(TypeCoordonnees, Adresse3, &TypeInfo_String),
                   MK_CHAMP(TypeCoordonnees, Adresse4, &TypeInfo_String),
                   MK_CHAMP(TypeCoordonnees, CodePostal, &TypeInfo_String),
                   MK_CHAMP(TypeCoordonnees, NumeroVille, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCoordonnees, NumeroDepartement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCoordonnees, NumeroPays, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCoordonnees, AdressePrivee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeCoordonnees, TelephoneFixe, &TypeInfo_String),
                   MK_CHAMP(TypeCoordonnees, TelephonePortable, &TypeInfo_TypeTelephonePortable),
                   MK_CHAMP(TypeCoordonnees, SMSAutorise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeCoordonnees, AutreTelephone, &TypeInfo_String),
                   MK_CHAMP(TypeCoordonnees, Email, &TypeInfo_String),
                   MK_CHAMP(TypeCoordonnees, EmailAutorise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeCoordonnees, CourrierPapierAutorise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeCoordonnees, SiteInternet, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeCoordonnees);

class TXiCoordonnees_Base : public TXiClientServeur<TypeCoordonnees> {
  MK_CLASSE(TXiCoordonnees_Base);

 public:
  // AParametresContact must not be null: every new address reads its prefix.
  TXiCoordonnees_Base(TParametresContact* AParametresContact, TXiDepartement* ADepartements, TXiPays* APays,
                      TXiVille* AVilles);

  void DeclarerReferences() override;

  TParametresContact* FParametresContact;
  TXiDepartement* FDepartements;
  TXiPays* FPays;
  TXiVille* FVilles;
  TIndexComparaison<TypeCoordonnees>* FIndexCodePostal;    // non-unique
  TIndexComparaison<TypeCoordonnees>* FIndexDepartement;   // non-unique
  TIndexComparaison<TypeCoordonnees>* FIndexPays;          // non-unique
  TIndexComparaison<TypeCoordonnees>* FIndexVille;         // non-unique
};

class TXiCoordonnees : public TXiCoordonnees_Base {
  MK_CLASSE(TXiCoordonnees);

 public:
  TXiCoordonnees(TParametresContact* AParametresContact, TXiDepartement* ADepartements, TXiPays* APays,
                 TXiVille* AVilles);

  // Paper letters allowed, the contact settings' current telephone prefix,
  // everything else empty, False or 0.
  void InitialiserArticle(TypeCoordonnees& AArticle) override;
  using TXiCoordonnees_Base::InitialiserArticle;

  // A number that designates no address reads as an empty address.
  // The address's own department, else its town's, else 0.
  uint32_t NumeroDepartementDeCoordonnees(uint32_t ANumero);
  uint32_t NumeroVilleDeCoordonnees(uint32_t ANumero);
  // The name of the address's town, empty when it has none.
  void LibelleVilleDeCoordonnees(uint32_t ANumero, Chaine& ALibelle);

  // Walks over the addresses of that department, country or town; the
  // caller stops when the field differs.
  void InitParcoursParDepartement(uint32_t ANumero, TParcoursIndex& AParcours);
  void InitParcoursParPays(uint32_t ANumero, TParcoursIndex& AParcours);
  void InitParcoursParVille(uint32_t ANumero, TParcoursIndex& AParcours);
};
