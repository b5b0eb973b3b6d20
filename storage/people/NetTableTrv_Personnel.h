#pragma once
// Stored form of the establishment's staff (PERSONNEL, in the base's main
// file). The current record is written field by field; the forms below 21
// (no web-account link, no users' copy) and below 20 (no digital-workspace
// credential, which is created for each member read) are read only. A new
// base receives five predefined staff members.
// Layouts and examples: storage/people/format-personnels-fonctions.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/people/TableTrv_Personnel.h"

class TNetBase;

// Current record, 60 bytes as stored (each text counts 4). OrigineCreation
// and EtatLienUtilisateur hold their enumeration's ordinal in 32 bits.
#define MK_CHAMPS_TypeNetPersonnel(CHAMP)                                 \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)                    \
  CHAMP(uint32_t, OrigineCreation, &TypeInfo_Cardinal, Main)              \
  CHAMP(uint32_t, IdentCivilite, &TypeInfo_Cardinal, Main)                \
  CHAMP(Chaine, Nom, &TypeInfo_String, Ecriture)                          \
  CHAMP(Chaine, Prenom, &TypeInfo_String, Ecriture)                       \
  CHAMP(uint32_t, IdentFonction, &TypeInfo_Cardinal, Main)                \
  CHAMP(uint32_t, IdentAuthentifiant, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentAuthentifiantENT, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, IdentAuthentifiantCAS, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, IdentCoordonnees, &TypeInfo_Cardinal, Main)             \
  CHAMP(uint32_t, IdentAutorisation, &TypeInfo_Cardinal, Main)            \
  CHAMP(Boolean, AutoriseSanction, &TypeInfo_Boolean, Ecriture)           \
  CHAMP(Boolean, PresidentConseil, &TypeInfo_Boolean, Ecriture)           \
  CHAMP(Boolean, DestinataireInfosGenerales, &TypeInfo_Boolean, Ecriture) \
  CHAMP(Boolean, DestinataireInfosParent, &TypeInfo_Boolean, Ecriture)    \
  CHAMP(uint32_t, IdentLiveEdu, &TypeInfo_Cardinal, Main)                 \
  CHAMP(uint32_t, IdentCopieUtilisateur, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, EtatLienUtilisateur, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetPersonnel, 60);

// Integrated base from 20 to below 21, 48 bytes as stored.
#define MK_CHAMPS_TypeNetPersonnelAvant21(CHAMP)                      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                    \
  CHAMP(uint32_t, OrigineCreation, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, IdentCivilite, &TypeInfo_Cardinal, Main)            \
  CHAMP(Chaine, Nom, &TypeInfo_String, Main)                          \
  CHAMP(Chaine, Prenom, &TypeInfo_String, Main)                       \
  CHAMP(uint32_t, IdentFonction, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint32_t, IdentAuthentifiant, &TypeInfo_Cardinal, Main)       \
  CHAMP(uint32_t, IdentAuthentifiantENT, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint32_t, IdentAuthentifiantCAS, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint32_t, IdentCoordonnees, &TypeInfo_Cardinal, Main)         \
  CHAMP(uint32_t, IdentAutorisation, &TypeInfo_Cardinal, Main)        \
  CHAMP(Boolean, AutoriseSanction, &TypeInfo_Boolean, Main)           \
  CHAMP(Boolean, PresidentConseil, &TypeInfo_Boolean, Main)           \
  CHAMP(Boolean, DestinataireInfosGenerales, &TypeInfo_Boolean, Main) \
  CHAMP(Boolean, DestinataireInfosParent, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetPersonnelAvant21, 48);

// Every base below 20, 44 bytes as stored: no digital-workspace credential.
#define MK_CHAMPS_TypeNetPersonnelAvantTarvik(CHAMP)                  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                    \
  CHAMP(uint32_t, OrigineCreation, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, IdentCivilite, &TypeInfo_Cardinal, Main)            \
  CHAMP(Chaine, Nom, &TypeInfo_String, Main)                          \
  CHAMP(Chaine, Prenom, &TypeInfo_String, Main)                       \
  CHAMP(uint32_t, IdentFonction, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint32_t, IdentAuthentifiant, &TypeInfo_Cardinal, Main)       \
  CHAMP(uint32_t, IdentAuthentifiantCAS, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint32_t, IdentCoordonnees, &TypeInfo_Cardinal, Main)         \
  CHAMP(uint32_t, IdentAutorisation, &TypeInfo_Cardinal, Main)        \
  CHAMP(Boolean, AutoriseSanction, &TypeInfo_Boolean, Main)           \
  CHAMP(Boolean, PresidentConseil, &TypeInfo_Boolean, Main)           \
  CHAMP(Boolean, DestinataireInfosGenerales, &TypeInfo_Boolean, Main) \
  CHAMP(Boolean, DestinataireInfosParent, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetPersonnelAvantTarvik, 44);

// References: civility, function, coordinates, authorisation profile, CAS
// credential, web account and users' copy optional; own and workspace
// credentials required. An origin or link state beyond its enumeration is
// reported and read as the first value.
class TNetPersonnel : public TNetXiTrvType<TypePersonnel, TypeNetPersonnel, &TypeInfo_TypeNetPersonnel> {
  MK_CLASSE(TNetPersonnel);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetPersonnel& ANet, TypePersonnel& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypePersonnel& AArticle, TypeNetPersonnel& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// Without web account, users' copy and link state (left as initialised).
class TNetPersonnelAvant21
    : public TNetXiTrvTypeAncien<TypePersonnel, TypeNetPersonnelAvant21, &TypeInfo_TypeNetPersonnelAvant21> {
  MK_CLASSE(TNetPersonnelAvant21);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetPersonnelAvant21& ANet, TypePersonnel& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// As below 21; the workspace credential is created (login from the
// member's names, the genre's initial password) through the credentials'
// service; a failed creation leaves 0, without error.
class TNetPersonnelAvantTarvik
    : public TNetXiTrvTypeAncien<TypePersonnel, TypeNetPersonnelAvantTarvik, &TypeInfo_TypeNetPersonnelAvantTarvik> {
  MK_CLASSE(TNetPersonnelAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetPersonnelAvantTarvik& ANet, TypePersonnel& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The five predefined staff members of a new base (head, school-life
// adviser, social worker, supervisor, discipline council), made only when
// the staff table is empty and outside server-copy mode. A member found by
// name (with an empty first name) receives the predefined origin.
// Failures are swallowed.
class TGestionnaireArticlesInitiauxPersonnel : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxPersonnel);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesParDefaut(uint32_t ANbArticles) override;
};

class TInstanciateurPersonnel {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base, 16.0.0.0
  // in the timetable product, 12.0.0.0 in the grades product. The manager
  // is declared whatever the registration gave.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
