#pragma once
// Stored form of the pairings of accounts with identifiers of an outside
// digital workspace (CORRESPONDANCEENT, file ".ENT"). The current record is
// written field by field; grades bases below 20 kept the identifier in a
// short string, those below 11 an aligned record read as raw bytes whose
// login is in the old single-byte scrambled form, converted while read.
// Layout: storage/people/format-personnes-comptes.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "foundation/LoginCrypte.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/people/TableTrv_CorrespondanceENT.h"

class TNetBase;

// Current record, 77 bytes as stored (the text counts 4).
struct TypeNetCorrespondanceENT {
  uint32_t Ident;
  TypeLoginCrypte IdentVIRAMEL;
  uint8_t GenreRessource;  // TypeGenreRessourceCorrespondanceENT
  Chaine IdentENT;
};
MK_TYPEINFO_RECORD(TypeNetCorrespondanceENT, MK_CHAMP(TypeNetCorrespondanceENT, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCorrespondanceENT, IdentVIRAMEL, &TypeInfo_TypeLoginCrypte),
                   MK_CHAMP(TypeNetCorrespondanceENT, GenreRessource, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetCorrespondanceENT, IdentENT, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetCorrespondanceENT) == 77);

#pragma pack(push, 1)
// Grades product from 11 to below 20, 588 bytes.
struct TypeNetCorrespondanceENTVLMAvantTarvik {
  uint32_t Ident;
  TypeLoginCrypte IdentVIRAMEL;
  uint8_t GenreRessource;
  TypeChaineCourte255 IdentENT;
  uint8_t Bourrage[3];
};
// Grades product below 11 (read raw), 300 bytes.
struct TypeNetCorrespondanceENTVLMAvant11_0_0 {
  uint32_t Ident;
  TypeChaineCourteNAnsi<35> IdentVIRAMEL;
  uint8_t GenreRessource;
  TypeChaineCourte255Ansi IdentENT;
  uint8_t Bourrage[3];
};
#pragma pack(pop)
static_assert(sizeof(TypeNetCorrespondanceENTVLMAvantTarvik) == 588 &&
              offsetof(TypeNetCorrespondanceENTVLMAvantTarvik, GenreRessource) == 72 &&
              offsetof(TypeNetCorrespondanceENTVLMAvantTarvik, IdentENT) == 73);
static_assert(sizeof(TypeNetCorrespondanceENTVLMAvant11_0_0) == 300 &&
              offsetof(TypeNetCorrespondanceENTVLMAvant11_0_0, GenreRessource) == 40 &&
              offsetof(TypeNetCorrespondanceENTVLMAvant11_0_0, IdentENT) == 41);
MK_TYPEINFO_RECORD(TypeNetCorrespondanceENTVLMAvantTarvik,
                   MK_CHAMP(TypeNetCorrespondanceENTVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCorrespondanceENTVLMAvantTarvik, IdentVIRAMEL, &TypeInfo_TypeLoginCrypte),
                   MK_CHAMP(TypeNetCorrespondanceENTVLMAvantTarvik, GenreRessource, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetCorrespondanceENTVLMAvantTarvik, IdentENT, &TypeInfo_TypeChaineCourte255),
                   MK_CHAMP(TypeNetCorrespondanceENTVLMAvantTarvik, Bourrage,
                            &TypeInfo_Octets3));
MK_TYPEINFO_RECORD(TypeNetCorrespondanceENTVLMAvant11_0_0,
                   MK_CHAMP(TypeNetCorrespondanceENTVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCorrespondanceENTVLMAvant11_0_0, IdentVIRAMEL,
                            &TypeInfo_ChaineCourteAnsiStockee35),
                   MK_CHAMP(TypeNetCorrespondanceENTVLMAvant11_0_0, GenreRessource, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetCorrespondanceENTVLMAvant11_0_0, IdentENT, &TypeInfo_TypeChaineCourte255Ansi),
                   MK_CHAMP(TypeNetCorrespondanceENTVLMAvant11_0_0, Bourrage,
                            &TypeInfo_Octets3));

// The genre byte is checked while reading: an unknown value reads as the
// first genre and is reported.
class TNetCorrespondanceENT
    : public TNetXiTrvType<TypeCorrespondanceENT, TypeNetCorrespondanceENT, &TypeInfo_TypeNetCorrespondanceENT> {
  MK_CLASSE(TNetCorrespondanceENT);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetCorrespondanceENT& ANet, TypeCorrespondanceENT& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeCorrespondanceENT& AArticle, TypeNetCorrespondanceENT& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetCorrespondanceENTVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeCorrespondanceENT, TypeNetCorrespondanceENTVLMAvantTarvik,
                                 &TypeInfo_TypeNetCorrespondanceENTVLMAvantTarvik> {
  MK_CLASSE(TNetCorrespondanceENTVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetCorrespondanceENTVLMAvantTarvik& ANet, TypeCorrespondanceENT& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetCorrespondanceENTVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeCorrespondanceENT, TypeNetCorrespondanceENTVLMAvant11_0_0,
                                 &TypeInfo_TypeNetCorrespondanceENTVLMAvant11_0_0> {
  MK_CLASSE(TNetCorrespondanceENTVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetCorrespondanceENTVLMAvant11_0_0& ANet, TypeCorrespondanceENT& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurCorrespondanceENT {
 public:
  // CORRESPONDANCEENT, stored from 20.0.0.0 in the integrated base and the
  // timetable product, in every version of the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
