#pragma once
// Stored form of the staff rights profiles (AUTORISATIONPERSONNEL, in the
// base's main file). The current record is written field by field; the
// records of bases below 21 and below 20 hold fewer rights per connection
// mode, which are converted: the rights they lack start False. The built-in
// profile "Profil 1" is put in place each time the table's default rows are
// handled, then protected and made the profile of new staff.
// Layout: storage/people/format-autorisations.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/people/TableTrv_AutorisationPersonnel.h"

class TNetBase;

// Current record, 83 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetAutorisationPersonnel(CHAMP)                                                                  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                                    \
  CHAMP(TypeOrigineCreationAutorisationPersonnel, OrigineCreation, &TypeInfo_TypeOrigineCreationAutorisationPersonnel, \
        Ecriture)                                                                                                      \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                                                                      \
  CHAMP(TypeModeAutorisationPersonnel, Autorisations, &TypeInfo_TypeModeAutorisationPersonnel, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetAutorisationPersonnel, 83);

// Bases from 20 to below 21, 57 bytes as stored.
#define MK_CHAMPS_TypeNetAutorisationPersonnelTrvAvant2100(CHAMP)                                                      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                                    \
  CHAMP(TypeOrigineCreationAutorisationPersonnel, OrigineCreation, &TypeInfo_TypeOrigineCreationAutorisationPersonnel, \
        Main)                                                                                                          \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                                                                      \
  CHAMP(TypeNetModeAutorisationPersonnelAvant21, Autorisations, &TypeInfo_TypeNetModeAutorisationPersonnelAvant21, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetAutorisationPersonnelTrvAvant2100, 57);

// Bases below 20, packed, 90 bytes.
#define MK_CHAMPS_TypeNetAutorisationPersonnelTrvAvant2000(CHAMP)        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                      \
  CHAMP(TypeChaineCourte30, Libelle, &TypeInfo_TypeChaineCourte30, Main) \
  CHAMP(TypeNetModeAutorisationPersonnelAvantTarvik, Autorisations,      \
        &TypeInfo_TypeNetModeAutorisationPersonnelAvantTarvik, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetAutorisationPersonnelTrvAvant2000, 90);

// A stored origin outside the enumeration reads as a user's profile and is
// reported.
class TNetAutorisationPersonnel
    : public TNetXiTrvType<TypeAutorisationPersonnel, TypeNetAutorisationPersonnel,
                           &TypeInfo_TypeNetAutorisationPersonnel> {
  MK_CLASSE(TNetAutorisationPersonnel);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetAutorisationPersonnel& ANet, TypeAutorisationPersonnel& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeAutorisationPersonnel& AArticle, TypeNetAutorisationPersonnel& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TNetAutorisationPersonnelTrvAvant2100
    : public TNetXiTrvTypeAncien<TypeAutorisationPersonnel, TypeNetAutorisationPersonnelTrvAvant2100,
                                 &TypeInfo_TypeNetAutorisationPersonnelTrvAvant2100> {
  MK_CLASSE(TNetAutorisationPersonnelTrvAvant2100);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAutorisationPersonnelTrvAvant2100& ANet, TypeAutorisationPersonnel& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The origin is recognised from the label ("Profil 1" without regard to
// case, in the user's locale).
class TNetAutorisationPersonnelTrvAvant2000
    : public TNetXiTrvTypeAncien<TypeAutorisationPersonnel, TypeNetAutorisationPersonnelTrvAvant2000,
                                 &TypeInfo_TypeNetAutorisationPersonnelTrvAvant2000> {
  MK_CLASSE(TNetAutorisationPersonnelTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAutorisationPersonnelTrvAvant2000& ANet, TypeAutorisationPersonnel& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The built-in profile "Profil 1" (a fixed label): the row of the origin is
// kept; else, outside server-copy mode, the row of the label takes the
// origin (its rights stay); else, outside server-copy mode, a new profile
// is created; both through the service, whose failures are swallowed. The
// number found (0 when none) is protected in the table and becomes the
// profile of new staff.
class TGestionnaireArticlesInitiauxAutorisationPersonnel : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxAutorisationPersonnel);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
};

class TInstanciateurAutorisationPersonnel {
 public:
  // AUTORISATIONPERSONNEL in the base's main file, stored from 20.0.0.0 in
  // the integrated base, 16.0.0.0 in the timetable product and 11.0.0.0 in
  // the grades product. Declares the default-row manager whatever the
  // registration returned.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
