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
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/people/TableTrv_Personnel.h"

class TNetBase;

// Current record, 60 bytes as stored (each text counts 4). OrigineCreation
// and EtatLienUtilisateur hold their enumeration's ordinal in 32 bits.
struct TypeNetPersonnel {
  uint32_t Ident;
  uint32_t OrigineCreation;
  uint32_t IdentCivilite;
  Chaine Nom;
  Chaine Prenom;
  uint32_t IdentFonction;
  uint32_t IdentAuthentifiant;
  uint32_t IdentAuthentifiantENT;
  uint32_t IdentAuthentifiantCAS;
  uint32_t IdentCoordonnees;
  uint32_t IdentAutorisation;
  Boolean AutoriseSanction;
  Boolean PresidentConseil;
  Boolean DestinataireInfosGenerales;
  Boolean DestinataireInfosParent;
  uint32_t IdentLiveEdu;
  uint32_t IdentCopieUtilisateur;
  uint32_t EtatLienUtilisateur;
};
MK_TYPEINFO_RECORD(TypeNetPersonnel, MK_CHAMP(TypeNetPersonnel, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPersonnel, OrigineCreation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPersonnel, IdentCivilite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPersonnel, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetPersonnel, Prenom, &TypeInfo_String),
                   MK_CHAMP(TypeNetPersonnel, IdentFonction, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPersonnel, IdentAuthentifiant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPersonnel, IdentAuthentifiantENT, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPersonnel, IdentAuthentifiantCAS, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPersonnel, IdentCoordonnees, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPersonnel, IdentAutorisation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPersonnel, AutoriseSanction, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetPersonnel, PresidentConseil, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetPersonnel, DestinataireInfosGenerales, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetPersonnel, DestinataireInfosParent, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetPersonnel, IdentLiveEdu, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPersonnel, IdentCopieUtilisateur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPersonnel, EtatLienUtilisateur, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetPersonnel) == 60);

// Integrated base from 20 to below 21, 48 bytes as stored.
struct TypeNetPersonnelAvant21 {
  uint32_t Ident;
  uint32_t OrigineCreation;
  uint32_t IdentCivilite;
  Chaine Nom;
  Chaine Prenom;
  uint32_t IdentFonction;
  uint32_t IdentAuthentifiant;
  uint32_t IdentAuthentifiantENT;
  uint32_t IdentAuthentifiantCAS;
  uint32_t IdentCoordonnees;
  uint32_t IdentAutorisation;
  Boolean AutoriseSanction;
  Boolean PresidentConseil;
  Boolean DestinataireInfosGenerales;
  Boolean DestinataireInfosParent;
};
MK_TYPEINFO_RECORD(TypeNetPersonnelAvant21, MK_CHAMP(TypeNetPersonnelAvant21, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPersonnelAvant21, OrigineCreation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPersonnelAvant21, IdentCivilite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPersonnelAvant21, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetPersonnelAvant21, Prenom, &TypeInfo_String),
                   MK_CHAMP(TypeNetPersonnelAvant21, IdentFonction, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPersonnelAvant21, IdentAuthentifiant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPersonnelAvant21, IdentAuthentifiantENT, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPersonnelAvant21, IdentAuthentifiantCAS, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPersonnelAvant21, IdentCoordonnees, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPersonnelAvant21, IdentAutorisation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPersonnelAvant21, AutoriseSanction, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetPersonnelAvant21, PresidentConseil, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetPersonnelAvant21, DestinataireInfosGenerales, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetPersonnelAvant21, DestinataireInfosParent, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetPersonnelAvant21) == 48);

// Every base below 20, 44 bytes as stored: no digital-workspace credential.
struct TypeNetPersonnelAvantTarvik {
  uint32_t Ident;
  uint32_t OrigineCreation;
  uint32_t IdentCivilite;
  Chaine Nom;
  Chaine Prenom;
  uint32_t IdentFonction;
  uint32_t IdentAuthentifiant;
  uint32_t IdentAuthentifiantCAS;
  uint32_t IdentCoordonnees;
  uint32_t IdentAutorisation;
  Boolean AutoriseSanction;
  Boolean PresidentConseil;
  Boolean DestinataireInfosGenerales;
  Boolean DestinataireInfosParent;
};
MK_TYPEINFO_RECORD(TypeNetPersonnelAvantTarvik, MK_CHAMP(TypeNetPersonnelAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPersonnelAvantTarvik, OrigineCreation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPersonnelAvantTarvik, IdentCivilite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPersonnelAvantTarvik, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetPersonnelAvantTarvik, Prenom, &TypeInfo_String),
                   MK_CHAMP(TypeNetPersonnelAvantTarvik, IdentFonction, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPersonnelAvantTarvik, IdentAuthentifiant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPersonnelAvantTarvik, IdentAuthentifiantCAS, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPersonnelAvantTarvik, IdentCoordonnees, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPersonnelAvantTarvik, IdentAutorisation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPersonnelAvantTarvik, AutoriseSanction, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetPersonnelAvantTarvik, PresidentConseil, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetPersonnelAvantTarvik, DestinataireInfosGenerales, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetPersonnelAvantTarvik, DestinataireInfosParent, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetPersonnelAvantTarvik) == 44);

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
