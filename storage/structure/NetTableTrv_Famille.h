#pragma once
// Stored form of the families (FAMILLE, file ".FAM"). The current record is
// written field by field; the timetable product below 20 and the grades
// product below 20 kept one kind of element per family, from enumerations
// of their own, and did not require unique names: their names are made
// unique while they are read. Layouts: storage/structure/format-familles.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/structure/TableTrv_Famille.h"

class TNetBase;

// The kinds of element of the timetable product's families below 20.
enum class TypeGenreFamilleQELAvantTarvik : uint8_t {
  FAMqel_Aucun,
  FAMqel_Matiere,
  FAMqel_Professeur,
  FAMqel_Groupe,
  FAMqel_Classe,
  FAMqel_Salle,
  FAMqel_Cours,
  FAMqel_Eleve,
};
// The kinds of element of the grades product's families below 20.
enum class TypeGenreFamilleVLMAvantTarvik : uint8_t {
  FAMvlm_Aucun,
  FAMvlm_Professeur,
  FAMvlm_Classe,
  FAMvlm_Eleve,
  FAMvlm_Matiere,
  FAMvlm_Groupe,
};

// The single-byte short string of capacity 16 (17 bytes).
using TypeNetFamilleChaineCourte16Ansi = TypeChaineCourteNAnsi<16>;
static_assert(sizeof(TypeNetFamilleChaineCourte16Ansi) == 17);
inline constexpr TChampTypeInfo TypeNetFamilleChaineCourte16Ansi_ChampsTypeInfo[] = {
    MK_CHAMP(TypeNetFamilleChaineCourte16Ansi, FLongueur, &TypeInfo_Byte),
    MK_CHAMP(TypeNetFamilleChaineCourte16Ansi, FCaracteres, &TypeInfo_CaracteresAnsi16)};
inline constexpr TTypeInfo TypeInfo_TypeNetFamilleChaineCourte16Ansi = TypeInfoRecord<TypeNetFamilleChaineCourte16Ansi>(
    u"TypeChaineCourte16Ansi", TypeNetFamilleChaineCourte16Ansi_ChampsTypeInfo);

// Current record, 9 bytes as stored (the text counts 4).
struct TypeNetFamille {
  uint32_t Ident;
  Chaine Nom;
  TypeGenresFamille GenresFamille;
};
MK_TYPEINFO_RECORD(TypeNetFamille, MK_CHAMP(TypeNetFamille, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetFamille, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetFamille, GenresFamille, &TypeInfo_TypeGenresFamille));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetFamille) == 9);

#pragma pack(push, 1)
// Timetable product below 20, 67 bytes.
struct TypeNetFamilleQELAvantTarvik {
  uint32_t Ident;
  TypeChaineCourte30 Nom;
  uint8_t GenreFamille;  // TypeGenreFamilleQELAvantTarvik
};
// Grades product below 20 (from 11), 40 bytes: 1 byte of padding at the end.
struct TypeNetFamilleVLMAvantTarvik {
  uint32_t Ident;
  TypeChaineCourte16 Nom;
  uint8_t GenreFamille;  // TypeGenreFamilleVLMAvantTarvik
  uint8_t Bourrage;
};
// Grades product below 11 (read raw), 24 bytes: 2 bytes of padding at the end.
struct TypeNetFamilleVLMAvant11_0_0 {
  uint32_t Ident;
  TypeNetFamilleChaineCourte16Ansi Nom;
  uint8_t GenreFamille;  // TypeGenreFamilleVLMAvantTarvik
  uint8_t Bourrage[2];
};
#pragma pack(pop)
static_assert(sizeof(TypeNetFamilleQELAvantTarvik) == 67 && offsetof(TypeNetFamilleQELAvantTarvik, Nom) == 4 &&
              offsetof(TypeNetFamilleQELAvantTarvik, GenreFamille) == 66);
static_assert(sizeof(TypeNetFamilleVLMAvantTarvik) == 40 && offsetof(TypeNetFamilleVLMAvantTarvik, Nom) == 4 &&
              offsetof(TypeNetFamilleVLMAvantTarvik, GenreFamille) == 38);
static_assert(sizeof(TypeNetFamilleVLMAvant11_0_0) == 24 && offsetof(TypeNetFamilleVLMAvant11_0_0, Nom) == 4 &&
              offsetof(TypeNetFamilleVLMAvant11_0_0, GenreFamille) == 21);
MK_TYPEINFO_RECORD(TypeNetFamilleQELAvantTarvik, MK_CHAMP(TypeNetFamilleQELAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetFamilleQELAvantTarvik, Nom, &TypeInfo_TypeChaineCourte30),
                   MK_CHAMP(TypeNetFamilleQELAvantTarvik, GenreFamille, &TypeInfo_Byte));
MK_TYPEINFO_RECORD(TypeNetFamilleVLMAvantTarvik, MK_CHAMP(TypeNetFamilleVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetFamilleVLMAvantTarvik, Nom, &TypeInfo_TypeChaineCourte16),
                   MK_CHAMP(TypeNetFamilleVLMAvantTarvik, GenreFamille, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetFamilleVLMAvantTarvik, Bourrage, &TypeInfo_Byte));
MK_TYPEINFO_RECORD(TypeNetFamilleVLMAvant11_0_0, MK_CHAMP(TypeNetFamilleVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetFamilleVLMAvant11_0_0, Nom, &TypeInfo_TypeNetFamilleChaineCourte16Ansi),
                   MK_CHAMP(TypeNetFamilleVLMAvant11_0_0, GenreFamille, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetFamilleVLMAvant11_0_0, Bourrage, &TypeInfo_Octets2));

namespace NetTableTrv_Famille {
// ANom, or, when a live family of the table already has it (case ignored),
// ANom followed by "_1", then "_1_2", ... until the name is free.
Chaine NomUnique(TXiFamille* AFamilles, const Chaine& ANom);
// The kind of element of an old stored kind (low 7 bits only).
TypeGenreFamille GenreDeQEL(uint8_t AGenre);
TypeGenreFamille GenreDeVLM(uint8_t AGenre);
}  // namespace NetTableTrv_Famille

class TNetFamille : public TNetXiTrvType<TypeFamille, TypeNetFamille, &TypeInfo_TypeNetFamille> {
  MK_CLASSE(TNetFamille);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetFamille& ANet, TypeFamille& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeFamille& AArticle, TypeNetFamille& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

class TNetFamilleQELAvantTarvik
    : public TNetXiTrvTypeAncien<TypeFamille, TypeNetFamilleQELAvantTarvik, &TypeInfo_TypeNetFamilleQELAvantTarvik> {
  MK_CLASSE(TNetFamilleQELAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetFamilleQELAvantTarvik& ANet, TypeFamille& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetFamilleVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeFamille, TypeNetFamilleVLMAvantTarvik, &TypeInfo_TypeNetFamilleVLMAvantTarvik> {
  MK_CLASSE(TNetFamilleVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetFamilleVLMAvantTarvik& ANet, TypeFamille& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetFamilleVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeFamille, TypeNetFamilleVLMAvant11_0_0, &TypeInfo_TypeNetFamilleVLMAvant11_0_0> {
  MK_CLASSE(TNetFamilleVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetFamilleVLMAvant11_0_0& ANet, TypeFamille& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurFamille {
 public:
  // FAMILLE, stored from 20.0.0.0 in the integrated base, in every version
  // of the timetable and grades products (older records below 20).
  static TNetXi* Instancier(TNetBase* ANetBase);
};
