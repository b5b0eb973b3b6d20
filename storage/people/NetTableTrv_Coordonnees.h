#pragma once
// Stored form of the contact details (COORDONNEES, in the base's main
// file): one record written field by field; the town, department and
// country are optional references. Layout:
// storage/people/format-personnes-comptes.md. Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/people/NetTableTrv_EleveAncien.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/people/TableTrv_Coordonnees.h"

class TNetBase;

// The mobile number as stored (TypeNetTelephonePortable: Indicatif then
// Numero, two texts, 8 bytes) is the pupils' one (NetTableTrv_EleveAncien.h).

// 64 bytes as stored (each text counts 4).
struct TypeNetCoordonnees {
  uint32_t Ident;
  Chaine Adresse1;
  Chaine Adresse2;
  Chaine Adresse3;
  Chaine Adresse4;
  Chaine CodePostal;
  uint32_t IdentVille;
  uint32_t IdentDepartement;
  uint32_t IdentPays;
  Boolean AdressePrivee;
  Chaine TelephoneFixe;
  TypeNetTelephonePortable TelephonePortable;
  Boolean SMSAutorise;
  Chaine AutreTelephone;
  Chaine EMail;
  Boolean EMailAutorise;
  Boolean CourrierPapierAutorise;
  Chaine SiteInternet;
};
MK_TYPEINFO_RECORD(TypeNetCoordonnees, MK_CHAMP(TypeNetCoordonnees, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCoordonnees, Adresse1, &TypeInfo_String),
                   MK_CHAMP(TypeNetCoordonnees, Adresse2, &TypeInfo_String),
                   MK_CHAMP(TypeNetCoordonnees, Adresse3, &TypeInfo_String),
                   MK_CHAMP(TypeNetCoordonnees, Adresse4, &TypeInfo_String),
                   MK_CHAMP(TypeNetCoordonnees, CodePostal, &TypeInfo_String),
                   MK_CHAMP(TypeNetCoordonnees, IdentVille, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCoordonnees, IdentDepartement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCoordonnees, IdentPays, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCoordonnees, AdressePrivee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetCoordonnees, TelephoneFixe, &TypeInfo_String),
                   MK_CHAMP(TypeNetCoordonnees, TelephonePortable, &TypeInfo_TypeNetTelephonePortable),
                   MK_CHAMP(TypeNetCoordonnees, SMSAutorise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetCoordonnees, AutreTelephone, &TypeInfo_String),
                   MK_CHAMP(TypeNetCoordonnees, EMail, &TypeInfo_String),
                   MK_CHAMP(TypeNetCoordonnees, EMailAutorise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetCoordonnees, CourrierPapierAutorise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetCoordonnees, SiteInternet, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetCoordonnees) == 64);

class TNetCoordonnees : public TNetXiTrvType<TypeCoordonnees, TypeNetCoordonnees, &TypeInfo_TypeNetCoordonnees> {
  MK_CLASSE(TNetCoordonnees);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetCoordonnees& ANet, TypeCoordonnees& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeCoordonnees& AArticle, TypeNetCoordonnees& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurCoordonnees {
 public:
  // COORDONNEES, stored from 20.0.0.0 in the integrated base, 16.0.0.0 in
  // the timetable product, 12.0.0.0 in the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
