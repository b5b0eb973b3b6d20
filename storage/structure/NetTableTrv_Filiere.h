#pragma once
// Stored form of the statistical streams (FILIERE, file ".FIL"). The
// current record is written field by field; the grades product below 20
// kept a record of short strings (single-byte strings below 11) without the
// origin, which is then found from the short label. The default-row
// manager creates or adopts the forty built-in streams.
// Layouts and examples: storage/structure/format-groupes-parties-niveaux.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/structure/TableTrv_Filiere.h"

class TNetBase;

// Current record, 15 bytes as stored (each text counts 4).
struct TypeNetFiliere {
  uint32_t Ident;
  TypeOrigineCreationFiliere OrigineCreation;
  TypeGenreFiliere Genre;
  Chaine LibelleCourt;
  Chaine LibelleLong;
  Boolean Visible;
};
MK_TYPEINFO_RECORD(TypeNetFiliere, MK_CHAMP(TypeNetFiliere, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetFiliere, OrigineCreation, &TypeInfo_TypeOrigineCreationFiliere),
                   MK_CHAMP(TypeNetFiliere, Genre, &TypeInfo_TypeGenreFiliere),
                   MK_CHAMP(TypeNetFiliere, LibelleCourt, &TypeInfo_String),
                   MK_CHAMP(TypeNetFiliere, LibelleLong, &TypeInfo_String),
                   MK_CHAMP(TypeNetFiliere, Visible, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetFiliere) == 15);

#pragma pack(push, 1)
// Grades product from 11 to below 20, 330 bytes.
struct TypeNetFiliereVLMAvantTarvik {
  uint32_t Ident;
  TypeGenreFiliere Genre;
  TypeChaineCourte80 LibelleCourt;
  TypeChaineCourte80 LibelleLong;
  Boolean Visible;
};
// Grades product below 11, 168 bytes read raw.
struct TypeNetFiliereVLMAvant11_0_0 {
  uint32_t Ident;
  TypeGenreFiliere Genre;
  TypeChaineCourte80Ansi LibelleCourt;
  TypeChaineCourte80Ansi LibelleLong;
  Boolean Visible;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetFiliereVLMAvantTarvik) == 330 &&
              offsetof(TypeNetFiliereVLMAvantTarvik, LibelleCourt) == 5 &&
              offsetof(TypeNetFiliereVLMAvantTarvik, LibelleLong) == 167 &&
              offsetof(TypeNetFiliereVLMAvantTarvik, Visible) == 329);
static_assert(sizeof(TypeNetFiliereVLMAvant11_0_0) == 168 &&
              offsetof(TypeNetFiliereVLMAvant11_0_0, LibelleLong) == 86 &&
              offsetof(TypeNetFiliereVLMAvant11_0_0, Visible) == 167);
MK_TYPEINFO_RECORD(TypeNetFiliereVLMAvantTarvik, MK_CHAMP(TypeNetFiliereVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetFiliereVLMAvantTarvik, Genre, &TypeInfo_TypeGenreFiliere),
                   MK_CHAMP(TypeNetFiliereVLMAvantTarvik, LibelleCourt, &TypeInfo_TypeChaineCourte80),
                   MK_CHAMP(TypeNetFiliereVLMAvantTarvik, LibelleLong, &TypeInfo_TypeChaineCourte80),
                   MK_CHAMP(TypeNetFiliereVLMAvantTarvik, Visible, &TypeInfo_Boolean));
MK_TYPEINFO_RECORD(TypeNetFiliereVLMAvant11_0_0, MK_CHAMP(TypeNetFiliereVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetFiliereVLMAvant11_0_0, Genre, &TypeInfo_TypeGenreFiliere),
                   MK_CHAMP(TypeNetFiliereVLMAvant11_0_0, LibelleCourt, &TypeInfo_TypeChaineCourte80Ansi),
                   MK_CHAMP(TypeNetFiliereVLMAvant11_0_0, LibelleLong, &TypeInfo_TypeChaineCourte80Ansi),
                   MK_CHAMP(TypeNetFiliereVLMAvant11_0_0, Visible, &TypeInfo_Boolean));

// No reference; an origin or genre beyond its enumeration is reported and
// read as its first value.
class TNetFiliere : public TNetXiTrvType<TypeFiliere, TypeNetFiliere, &TypeInfo_TypeNetFiliere> {
  MK_CLASSE(TNetFiliere);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetFiliere& ANet, TypeFiliere& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeFiliere& AArticle, TypeNetFiliere& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// The origin from the short label (TXiFiliere::OrigineDeLibelle).
class TNetFiliereVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeFiliere, TypeNetFiliereVLMAvantTarvik, &TypeInfo_TypeNetFiliereVLMAvantTarvik> {
  MK_CLASSE(TNetFiliereVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetFiliereVLMAvantTarvik& ANet, TypeFiliere& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetFiliereVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeFiliere, TypeNetFiliereVLMAvant11_0_0, &TypeInfo_TypeNetFiliereVLMAvant11_0_0> {
  MK_CLASSE(TNetFiliereVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetFiliereVLMAvant11_0_0& ANet, TypeFiliere& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

namespace NetTableTrv_Filiere {
// The genre of the built-in stream of that origin (1 to 40); College for
// any other.
TypeGenreFiliere GenreFilierePredefinie(TypeOrigineCreationFiliere AOrigine);
// Its short label, translated; empty for any other origin.
Chaine LibelleFilierePredefinie(TypeOrigineCreationFiliere AOrigine);
}  // namespace NetTableTrv_Filiere

// The forty built-in streams, one after the other in origin order: found
// by origin, else a stream of the same genre and short label is given the
// origin, else one is created with it (empty long label). While the
// server's copy is read nothing is created or changed. Failures leave the
// stream out.
class TGestionnaireArticlesInitiauxFiliere : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxFiliere);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
};

class TInstanciateurFiliere {
 public:
  // FILIERE, file ".FIL", stored from 20.0.0.0 in the integrated base and
  // the timetable product and in every version of the grades product.
  // Declares the default-row manager whatever the registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
