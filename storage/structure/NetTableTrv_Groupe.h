#pragma once
// Stored form of the teaching groups (GROUPE, file ".GRO"). The current
// record is written field by field; the integrated base below 21 lacked the
// automatic-update flag; the timetable product below 20 kept only its own
// name and the grades product below 20 only its own (with a single-byte
// record below 11, and a grade-book variant of it), so reading them rebuilds
// the other name, unique among the groups already read. The default-row
// manager keeps the empty group.
// Layouts and examples: storage/structure/format-groupes-parties-niveaux.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/structure/TableTrv_Groupe.h"

class TNetBase;

// The single-byte short string of capacity 16 of the grades product's
// oldest records (17 bytes: the length, then the characters in code page
// 1252).
using TypeNetGroupeChaineCourte16Ansi = TypeChaineCourteNAnsi<16>;
static_assert(sizeof(TypeNetGroupeChaineCourte16Ansi) == 17);
inline constexpr TChampTypeInfo TypeNetGroupeChaineCourte16Ansi_ChampsTypeInfo[] = {
    MK_CHAMP(TypeNetGroupeChaineCourte16Ansi, FLongueur, &TypeInfo_Byte),
    MK_CHAMP(TypeNetGroupeChaineCourte16Ansi, FCaracteres, &TypeInfo_CaracteresAnsi16)};
inline constexpr TTypeInfo TypeInfo_TypeNetGroupeChaineCourte16Ansi = TypeInfoRecord<TypeNetGroupeChaineCourte16Ansi>(
    u"TypeChaineCourte16Ansi", TypeNetGroupeChaineCourte16Ansi_ChampsTypeInfo);

// Current record, 37 bytes as stored (each text counts 4).
struct TypeNetGroupe {
  uint32_t Ident;
  TypeOrigineCreationGroupe OrigineCreation;
  Chaine NomQEL;
  Chaine NomVIRAMEL;
  Boolean CreeDansQEL;
  uint32_t Effectif;
  Boolean CreeParRepartition;
  uint32_t IdentNiveau;
  uint32_t IdentContrat;
  TypeGenreNotation GenreNotation;
  uint32_t IdentGroupeGEP;
  Chaine NomGroupeGEP;
  Boolean MAJAutoDepuisQEL;
};
MK_TYPEINFO_RECORD(TypeNetGroupe, MK_CHAMP(TypeNetGroupe, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetGroupe, OrigineCreation, &TypeInfo_TypeOrigineCreationGroupe),
                   MK_CHAMP(TypeNetGroupe, NomQEL, &TypeInfo_String),
                   MK_CHAMP(TypeNetGroupe, NomVIRAMEL, &TypeInfo_String),
                   MK_CHAMP(TypeNetGroupe, CreeDansQEL, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetGroupe, Effectif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetGroupe, CreeParRepartition, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetGroupe, IdentNiveau, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetGroupe, IdentContrat, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetGroupe, GenreNotation, &TypeInfo_TypeGenreNotation),
                   MK_CHAMP(TypeNetGroupe, IdentGroupeGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetGroupe, NomGroupeGEP, &TypeInfo_String),
                   MK_CHAMP(TypeNetGroupe, MAJAutoDepuisQEL, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetGroupe) == 37);

// Every product below 21, 36 bytes as stored: no automatic-update flag.
struct TypeNetGroupeAvant21 {
  uint32_t Ident;
  TypeOrigineCreationGroupe OrigineCreation;
  Chaine NomQEL;
  Chaine NomVIRAMEL;
  Boolean CreeDansQEL;
  uint32_t Effectif;
  Boolean CreeParRepartition;
  uint32_t IdentNiveau;
  uint32_t IdentContrat;
  TypeGenreNotation GenreNotation;
  uint32_t IdentGroupeGEP;
  Chaine NomGroupeGEP;
};
MK_TYPEINFO_RECORD(TypeNetGroupeAvant21, MK_CHAMP(TypeNetGroupeAvant21, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetGroupeAvant21, OrigineCreation, &TypeInfo_TypeOrigineCreationGroupe),
                   MK_CHAMP(TypeNetGroupeAvant21, NomQEL, &TypeInfo_String),
                   MK_CHAMP(TypeNetGroupeAvant21, NomVIRAMEL, &TypeInfo_String),
                   MK_CHAMP(TypeNetGroupeAvant21, CreeDansQEL, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetGroupeAvant21, Effectif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetGroupeAvant21, CreeParRepartition, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetGroupeAvant21, IdentNiveau, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetGroupeAvant21, IdentContrat, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetGroupeAvant21, GenreNotation, &TypeInfo_TypeGenreNotation),
                   MK_CHAMP(TypeNetGroupeAvant21, IdentGroupeGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetGroupeAvant21, NomGroupeGEP, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetGroupeAvant21) == 36);

#pragma pack(push, 1)
// Timetable product below 20, 123 bytes.
struct TypeNetGroupeQELAvantTarvik {
  uint32_t Ident;
  TypeChaineCourte16 Nom;
  uint32_t Effectif;
  Boolean CreeParRepartition;
  uint32_t IdentNiveau;
  uint32_t IdentGroupeGEP;
  TypeChaineCourte16 NomGroupeGEP;
  uint32_t IdentContrat;
  TypeChaineCourte16 NomVIRAMEL;
};
// Grades product from 12 to below 20, 57 bytes.
struct TypeNetGroupeVLMAvantTarvik {
  uint32_t Ident;
  TypeChaineCourte16 Nom;
  TypeChaineCourte8 NomSCONET;
  TypeGenreNotation GenreNotation;
};
// Grades product 11, 39 bytes.
struct TypeNetGroupeVLMAvant12_0_0 {
  uint32_t Ident;
  TypeChaineCourte16 Nom;
  TypeGenreNotation GenreNotation;
};
// Grades product below 11, an aligned record of 24 bytes read raw.
struct TypeNetGroupeVLMAvant11_0_0 {
  uint32_t Ident;
  TypeNetGroupeChaineCourte16Ansi Nom;
  TypeGenreNotation GenreNotation;
  uint8_t Bourrage[2];
};
// The teacher's grade book below 11, 24 bytes read raw.
struct TypeNetGroupeTessarinVLMAvant11_0_0 {
  uint32_t Ident;
  TypeNetGroupeChaineCourte16Ansi Nom;
  Boolean EstExtrait;
  Boolean Visible;
  TypeGenreNotation GenreNotation;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetGroupeQELAvantTarvik) == 123 && offsetof(TypeNetGroupeQELAvantTarvik, Effectif) == 38 &&
              offsetof(TypeNetGroupeQELAvantTarvik, NomGroupeGEP) == 51 &&
              offsetof(TypeNetGroupeQELAvantTarvik, IdentContrat) == 85 &&
              offsetof(TypeNetGroupeQELAvantTarvik, NomVIRAMEL) == 89);
static_assert(sizeof(TypeNetGroupeVLMAvantTarvik) == 57 && offsetof(TypeNetGroupeVLMAvantTarvik, NomSCONET) == 38 &&
              offsetof(TypeNetGroupeVLMAvantTarvik, GenreNotation) == 56);
static_assert(sizeof(TypeNetGroupeVLMAvant12_0_0) == 39 && offsetof(TypeNetGroupeVLMAvant12_0_0, GenreNotation) == 38);
static_assert(sizeof(TypeNetGroupeVLMAvant11_0_0) == 24 && offsetof(TypeNetGroupeVLMAvant11_0_0, Nom) == 4 &&
              offsetof(TypeNetGroupeVLMAvant11_0_0, GenreNotation) == 21);
static_assert(sizeof(TypeNetGroupeTessarinVLMAvant11_0_0) == 24 &&
              offsetof(TypeNetGroupeTessarinVLMAvant11_0_0, EstExtrait) == 21 &&
              offsetof(TypeNetGroupeTessarinVLMAvant11_0_0, Visible) == 22 &&
              offsetof(TypeNetGroupeTessarinVLMAvant11_0_0, GenreNotation) == 23);
MK_TYPEINFO_RECORD(TypeNetGroupeQELAvantTarvik, MK_CHAMP(TypeNetGroupeQELAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetGroupeQELAvantTarvik, Nom, &TypeInfo_TypeChaineCourte16),
                   MK_CHAMP(TypeNetGroupeQELAvantTarvik, Effectif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetGroupeQELAvantTarvik, CreeParRepartition, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetGroupeQELAvantTarvik, IdentNiveau, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetGroupeQELAvantTarvik, IdentGroupeGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetGroupeQELAvantTarvik, NomGroupeGEP, &TypeInfo_TypeChaineCourte16),
                   MK_CHAMP(TypeNetGroupeQELAvantTarvik, IdentContrat, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetGroupeQELAvantTarvik, NomVIRAMEL, &TypeInfo_TypeChaineCourte16));
MK_TYPEINFO_RECORD(TypeNetGroupeVLMAvantTarvik, MK_CHAMP(TypeNetGroupeVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetGroupeVLMAvantTarvik, Nom, &TypeInfo_TypeChaineCourte16),
                   MK_CHAMP(TypeNetGroupeVLMAvantTarvik, NomSCONET, &TypeInfo_TypeChaineCourte8),
                   MK_CHAMP(TypeNetGroupeVLMAvantTarvik, GenreNotation, &TypeInfo_TypeGenreNotation));
MK_TYPEINFO_RECORD(TypeNetGroupeVLMAvant12_0_0, MK_CHAMP(TypeNetGroupeVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetGroupeVLMAvant12_0_0, Nom, &TypeInfo_TypeChaineCourte16),
                   MK_CHAMP(TypeNetGroupeVLMAvant12_0_0, GenreNotation, &TypeInfo_TypeGenreNotation));
MK_TYPEINFO_RECORD(TypeNetGroupeVLMAvant11_0_0, MK_CHAMP(TypeNetGroupeVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetGroupeVLMAvant11_0_0, Nom, &TypeInfo_TypeNetGroupeChaineCourte16Ansi),
                   MK_CHAMP(TypeNetGroupeVLMAvant11_0_0, GenreNotation, &TypeInfo_TypeGenreNotation),
                   MK_CHAMP(TypeNetGroupeVLMAvant11_0_0, Bourrage, &TypeInfo_Octets2));
MK_TYPEINFO_RECORD(TypeNetGroupeTessarinVLMAvant11_0_0,
                   MK_CHAMP(TypeNetGroupeTessarinVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetGroupeTessarinVLMAvant11_0_0, Nom, &TypeInfo_TypeNetGroupeChaineCourte16Ansi),
                   MK_CHAMP(TypeNetGroupeTessarinVLMAvant11_0_0, EstExtrait, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetGroupeTessarinVLMAvant11_0_0, Visible, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetGroupeTessarinVLMAvant11_0_0, GenreNotation, &TypeInfo_TypeGenreNotation));

// Level, contract and imported group are optional references both ways;
// EstExtrait and Visible are not stored and keep the article's values.
// An origin or marking kind beyond its enumeration is reported and read as
// its first value.
class TNetGroupe : public TNetXiTrvType<TypeGroupe, TypeNetGroupe, &TypeInfo_TypeNetGroupe> {
  MK_CLASSE(TNetGroupe);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetGroupe& ANet, TypeGroupe& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeGroupe& AArticle, TypeNetGroupe& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

// As the current record, MAJAutoDepuisQEL false.
class TNetGroupeAvant21 : public TNetXiTrvTypeAncien<TypeGroupe, TypeNetGroupeAvant21, &TypeInfo_TypeNetGroupeAvant21> {
  MK_CLASSE(TNetGroupeAvant21);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetGroupeAvant21& ANet, TypeGroupe& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The timetable name is stored; the grades name is the stored one (the
// timetable name when blank), made unique. Created in the timetable
// product; the marking kind is left as it was.
class TNetGroupeQELAvantTarvik
    : public TNetXiTrvTypeAncien<TypeGroupe, TypeNetGroupeQELAvantTarvik, &TypeInfo_TypeNetGroupeQELAvantTarvik> {
  MK_CLASSE(TNetGroupeQELAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetGroupeQELAvantTarvik& ANet, TypeGroupe& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The grades formats: the grades name is stored, the timetable name is
// derived from it and made unique; no reference is stored.
class TNetGroupeVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeGroupe, TypeNetGroupeVLMAvantTarvik, &TypeInfo_TypeNetGroupeVLMAvantTarvik> {
  MK_CLASSE(TNetGroupeVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetGroupeVLMAvantTarvik& ANet, TypeGroupe& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetGroupeVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeGroupe, TypeNetGroupeVLMAvant12_0_0, &TypeInfo_TypeNetGroupeVLMAvant12_0_0> {
  MK_CLASSE(TNetGroupeVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetGroupeVLMAvant12_0_0& ANet, TypeGroupe& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetGroupeVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeGroupe, TypeNetGroupeVLMAvant11_0_0, &TypeInfo_TypeNetGroupeVLMAvant11_0_0> {
  MK_CLASSE(TNetGroupeVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetGroupeVLMAvant11_0_0& ANet, TypeGroupe& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// A deletion command leaves the article alone; a row read or created is
// marked extracted whatever was stored.
class TNetGroupeTessarinVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeGroupe, TypeNetGroupeTessarinVLMAvant11_0_0,
                                 &TypeInfo_TypeNetGroupeTessarinVLMAvant11_0_0> {
  MK_CLASSE(TNetGroupeTessarinVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetGroupeTessarinVLMAvant11_0_0& ANet, TypeGroupe& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The empty group (origin OCGr_Vide) is found by its origin, else a group
// with an empty timetable or grades name is adopted, else one is created;
// its number is kept by the table. While the server's copy is read nothing
// is created or changed. Failures leave the number at 0.
class TGestionnaireArticlesInitiauxGroupe : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxGroupe);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesSpeciaux(bool AServeur) override;
};

class TInstanciateurGroupe {
 public:
  // GROUPE, file ".GRO", stored from 20.0.0.0 in the integrated base and in
  // every version of the other two products. Declares the default-row
  // manager whatever the registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
