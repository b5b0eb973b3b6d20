#pragma once
// Stored form of the contact details (COORDONNEES, in the base's main
// file): one record written field by field; the town, department and
// country are optional references. Layout:
// storage/people/format-personnes-comptes.md. Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/people/NetTableTrv_EleveAncien.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/people/TableTrv_Coordonnees.h"

class TNetBase;

// The mobile number as stored (TypeNetTelephonePortable: Indicatif then
// Numero, two texts, 8 bytes) is the pupils' one (NetTableTrv_EleveAncien.h).

// 64 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetCoordonnees(CHAMP)                                                    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                            \
  CHAMP(Chaine, Adresse1, &TypeInfo_String, Copie)                                             \
  CHAMP(Chaine, Adresse2, &TypeInfo_String, Copie)                                             \
  CHAMP(Chaine, Adresse3, &TypeInfo_String, Copie)                                             \
  CHAMP(Chaine, Adresse4, &TypeInfo_String, Copie)                                             \
  CHAMP(Chaine, CodePostal, &TypeInfo_String, Copie)                                           \
  CHAMP(uint32_t, IdentVille, &TypeInfo_Cardinal, Main)                                        \
  CHAMP(uint32_t, IdentDepartement, &TypeInfo_Cardinal, Main)                                  \
  CHAMP(uint32_t, IdentPays, &TypeInfo_Cardinal, Main)                                         \
  CHAMP(Boolean, AdressePrivee, &TypeInfo_Boolean, Copie)                                      \
  CHAMP(Chaine, TelephoneFixe, &TypeInfo_String, Copie)                                        \
  CHAMP(TypeNetTelephonePortable, TelephonePortable, &TypeInfo_TypeNetTelephonePortable, Main) \
  CHAMP(Boolean, SMSAutorise, &TypeInfo_Boolean, Copie)                                        \
  CHAMP(Chaine, AutreTelephone, &TypeInfo_String, Copie)                                       \
  CHAMP(Chaine, EMail, &TypeInfo_String, Main)                                                 \
  CHAMP(Boolean, EMailAutorise, &TypeInfo_Boolean, Main)                                       \
  CHAMP(Boolean, CourrierPapierAutorise, &TypeInfo_Boolean, Copie)                             \
  CHAMP(Chaine, SiteInternet, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetCoordonnees, 64);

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
