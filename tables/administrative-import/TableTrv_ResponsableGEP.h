#pragma once
// The guardians of the administrative import: identity, addresses,
// telephones, mail, civility, country, profession and situation, one per
// name, first names, first address line and civility. The record has no
// ident: the table has no ident index and its rows are found by number or
// through its indexes. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/Boolean.h"
#include "tables/common/ModeleTableTrv.h"

class TXiCivilite;
class TXiPays;
class TXiProfession;
class TXiSituation;

struct TypeResponsableGEP {
  Chaine Nom;
  Chaine Prenoms;
  Chaine Adresse1;
  Chaine Adresse2;
  Chaine Adresse3;
  Chaine Adresse4;
  Chaine CodePostal;
  Chaine Ville;
  Chaine Departement;
  uint32_t NumeroPays;  // TXiPays, 0 for none
  Chaine Email;
  Chaine Telephone;
  Chaine TelephonePortable;
  Chaine AutreTelephone;
  uint32_t NumeroCivilite;  // TXiCivilite, 0 for none
  Boolean AvecSMS;
  uint32_t NumeroSituation;   // TXiSituation, 0 for none
  uint32_t NumeroProfession;  // TXiProfession, 0 for none
  Boolean AdressePrivee;
  uint32_t IdPrv;  // the guardian's identifier in the import; all bits set for a new row
};
MK_TYPEINFO_RECORD(TypeResponsableGEP, MK_CHAMP(TypeResponsableGEP, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeResponsableGEP, Prenoms, &TypeInfo_String),
                   MK_CHAMP(TypeResponsableGEP, Adresse1, &TypeInfo_String),
                   MK_CHAMP(TypeResponsableGEP, Adresse2, &TypeInfo_String),
                   MK_CHAMP(TypeResponsableGEP, Adresse3, &TypeInfo_String),
                   MK_CHAMP(TypeResponsableGEP, Adresse4, &TypeInfo_String),
                   MK_CHAMP(TypeResponsableGEP, CodePostal, &TypeInfo_String),
                   MK_CHAMP(TypeResponsableGEP, Ville, &TypeInfo_String),
                   MK_CHAMP(TypeResponsableGEP, Departement, &TypeInfo_String),
                   MK_CHAMP(TypeResponsableGEP, NumeroPays, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeResponsableGEP, Email, &TypeInfo_String),
                   MK_CHAMP(TypeResponsableGEP, Telephone, &TypeInfo_String),
                   MK_CHAMP(TypeResponsableGEP, TelephonePortable, &TypeInfo_String),
                   MK_CHAMP(TypeResponsableGEP, AutreTelephone, &TypeInfo_String),
                   MK_CHAMP(TypeResponsableGEP, NumeroCivilite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeResponsableGEP, AvecSMS, &TypeInfo_Boolean),
                   MK_CHAMP(TypeResponsableGEP, NumeroSituation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeResponsableGEP, NumeroProfession, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeResponsableGEP, AdressePrivee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeResponsableGEP, IdPrv, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeResponsableGEP);

class TXiResponsableGEP_Base : public TXiClientServeur<TypeResponsableGEP> {
  MK_CLASSE(TXiResponsableGEP_Base);

 public:
  TXiResponsableGEP_Base(TXiCivilite* ACivilites, TXiPays* APays, TXiProfession* AProfessions,
                         TXiSituation* ASituations);

  // Every reference 0 allowed.
  void DeclarerReferences() override;

  TXiCivilite* FCivilites;
  TXiPays* FPays;
  TXiProfession* FProfessions;
  TXiSituation* FSituations;
  TIndexComparaison<TypeResponsableGEP>* FIndexNomPrenomsAdresseCivilite;  // unique
  TIndexComparaison<TypeResponsableGEP>* FIndexCivilite;
  TIndexComparaison<TypeResponsableGEP>* FIndexPays;
  TIndexComparaison<TypeResponsableGEP>* FIndexProfession;
  TIndexComparaison<TypeResponsableGEP>* FIndexSituation;
};

class TXiResponsableGEP : public TXiResponsableGEP_Base {
  MK_CLASSE(TXiResponsableGEP);

 public:
  TXiResponsableGEP(TXiCivilite* ACivilites, TXiPays* APays, TXiProfession* AProfessions, TXiSituation* ASituations);

  // IdPrv with all bits set.
  void InitialiserArticle(TypeResponsableGEP& AArticle) override;

  // The guardian of those four key values, 0 when none.
  uint32_t NumeroResponsableGEP(const Chaine& ANom, const Chaine& APrenoms, const Chaine& AAdresse1,
                                uint32_t ANumeroCivilite);
  // With AToleranteAuxAccents, only the first guardian at or after the key
  // (its texts through US-ASCII) is looked at: found when its texts equal
  // the arguments ignoring case, diacritics and surrounding blanks and its
  // civility is the same; otherwise the exact search.
  uint32_t ChercherResponsableGEP(const Chaine& ANom, const Chaine& APrenoms, const Chaine& AAdresse1,
                                  uint32_t ANumeroCivilite, bool AToleranteAuxAccents);
  TypeListeCardinal NumerosResponsablesDeCivilite(uint32_t ANumeroCivilite);
  TypeListeCardinal NumerosResponsablesDePays(uint32_t ANumeroPays);
  TypeListeCardinal NumerosResponsablesDeProfession(uint32_t ANumeroProfession);
  TypeListeCardinal NumerosResponsablesDeSituation(uint32_t ANumeroSituation);
};
