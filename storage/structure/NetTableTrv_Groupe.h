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
#include "storage/common/ChampsStockes.h"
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

// Every product below 21, 36 bytes as stored: no automatic-update flag.
#define MK_CHAMPS_TypeNetGroupeAvant21(CHAMP)                                                      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                \
  CHAMP(TypeOrigineCreationGroupe, OrigineCreation, &TypeInfo_TypeOrigineCreationGroupe, Ecriture) \
  CHAMP(Chaine, NomQEL, &TypeInfo_String, Copie)                                                   \
  CHAMP(Chaine, NomVIRAMEL, &TypeInfo_String, Copie)                                               \
  CHAMP(Boolean, CreeDansQEL, &TypeInfo_Boolean, Copie)                                            \
  CHAMP(uint32_t, Effectif, &TypeInfo_Cardinal, Copie)                                             \
  CHAMP(Boolean, CreeParRepartition, &TypeInfo_Boolean, Copie)                                     \
  CHAMP(uint32_t, IdentNiveau, &TypeInfo_Cardinal, Main)                                           \
  CHAMP(uint32_t, IdentContrat, &TypeInfo_Cardinal, Main)                                          \
  CHAMP(TypeGenreNotation, GenreNotation, &TypeInfo_TypeGenreNotation, Ecriture)                   \
  CHAMP(uint32_t, IdentGroupeGEP, &TypeInfo_Cardinal, Main)                                        \
  CHAMP(Chaine, NomGroupeGEP, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetGroupeAvant21, 36);

// Current record, 37 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetGroupe(CHAMP) \
  MK_CHAMPS_TypeNetGroupeAvant21(CHAMP) CHAMP(Boolean, MAJAutoDepuisQEL, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetGroupe, 37);

// Timetable product below 20, 123 bytes.
#define MK_CHAMPS_TypeNetGroupeQELAvantTarvik(CHAMP)                          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                           \
  CHAMP(TypeChaineCourte16, Nom, &TypeInfo_TypeChaineCourte16, Main)          \
  CHAMP(uint32_t, Effectif, &TypeInfo_Cardinal, Copie)                        \
  CHAMP(Boolean, CreeParRepartition, &TypeInfo_Boolean, Copie)                \
  CHAMP(uint32_t, IdentNiveau, &TypeInfo_Cardinal, Main)                      \
  CHAMP(uint32_t, IdentGroupeGEP, &TypeInfo_Cardinal, Main)                   \
  CHAMP(TypeChaineCourte16, NomGroupeGEP, &TypeInfo_TypeChaineCourte16, Main) \
  CHAMP(uint32_t, IdentContrat, &TypeInfo_Cardinal, Main)                     \
  CHAMP(TypeChaineCourte16, NomVIRAMEL, &TypeInfo_TypeChaineCourte16, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetGroupeQELAvantTarvik, 123);
// Grades product from 12 to below 20, 57 bytes.
#define MK_CHAMPS_TypeNetGroupeVLMAvantTarvik(CHAMP)                     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                       \
  CHAMP(TypeChaineCourte16, Nom, &TypeInfo_TypeChaineCourte16, Main)     \
  CHAMP(TypeChaineCourte8, NomSCONET, &TypeInfo_TypeChaineCourte8, Main) \
  CHAMP(TypeGenreNotation, GenreNotation, &TypeInfo_TypeGenreNotation, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetGroupeVLMAvantTarvik, 57);
// Grades product 11, 39 bytes.
#define MK_CHAMPS_TypeNetGroupeVLMAvant12_0_0(CHAMP)                 \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                   \
  CHAMP(TypeChaineCourte16, Nom, &TypeInfo_TypeChaineCourte16, Main) \
  CHAMP(TypeGenreNotation, GenreNotation, &TypeInfo_TypeGenreNotation, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetGroupeVLMAvant12_0_0, 39);
// Grades product below 11, an aligned record of 24 bytes read raw.
#define MK_CHAMPS_TypeNetGroupeVLMAvant11_0_0(CHAMP)                                           \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                             \
  CHAMP(TypeNetGroupeChaineCourte16Ansi, Nom, &TypeInfo_TypeNetGroupeChaineCourte16Ansi, Main) \
  CHAMP(TypeGenreNotation, GenreNotation, &TypeInfo_TypeGenreNotation, Main)                   \
  CHAMP(uint8_t[2], Bourrage, &TypeInfo_Octets2, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetGroupeVLMAvant11_0_0, 24);
// The teacher's grade book below 11, 24 bytes read raw.
#define MK_CHAMPS_TypeNetGroupeTessarinVLMAvant11_0_0(CHAMP)                                   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                             \
  CHAMP(TypeNetGroupeChaineCourte16Ansi, Nom, &TypeInfo_TypeNetGroupeChaineCourte16Ansi, Main) \
  CHAMP(Boolean, EstExtrait, &TypeInfo_Boolean, Copie)                                         \
  CHAMP(Boolean, Visible, &TypeInfo_Boolean, Copie)                                            \
  CHAMP(TypeGenreNotation, GenreNotation, &TypeInfo_TypeGenreNotation, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetGroupeTessarinVLMAvant11_0_0, 24);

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
