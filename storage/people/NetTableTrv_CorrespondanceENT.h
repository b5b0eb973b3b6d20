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
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/people/TableTrv_CorrespondanceENT.h"

class TNetBase;

// Current record, 77 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetCorrespondanceENT(CHAMP)                                                    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                  \
  CHAMP(TypeLoginCrypte, IdentVIRAMEL, &TypeInfo_TypeLoginCrypte, Copie)                             \
  CHAMP(uint8_t, GenreRessource, &TypeInfo_Byte, Ecriture) /* TypeGenreRessourceCorrespondanceENT */ \
  CHAMP(Chaine, IdentENT, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetCorrespondanceENT, 77);

// Grades product from 11 to below 20, 588 bytes.
#define MK_CHAMPS_TypeNetCorrespondanceENTVLMAvantTarvik(CHAMP)             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                         \
  CHAMP(TypeLoginCrypte, IdentVIRAMEL, &TypeInfo_TypeLoginCrypte, Copie)    \
  CHAMP(uint8_t, GenreRessource, &TypeInfo_Byte, Main)                      \
  CHAMP(TypeChaineCourte255, IdentENT, &TypeInfo_TypeChaineCourte255, Main) \
  CHAMP(uint8_t[3], Bourrage, &TypeInfo_Octets3, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetCorrespondanceENTVLMAvantTarvik, 588);
// Grades product below 11 (read raw), 300 bytes.
#define MK_CHAMPS_TypeNetCorrespondanceENTVLMAvant11_0_0(CHAMP)                             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                         \
  CHAMP(TypeChaineCourteNAnsi<35>, IdentVIRAMEL, &TypeInfo_ChaineCourteAnsiStockee35, Main) \
  CHAMP(uint8_t, GenreRessource, &TypeInfo_Byte, Main)                                      \
  CHAMP(TypeChaineCourte255Ansi, IdentENT, &TypeInfo_TypeChaineCourte255Ansi, Copie)        \
  CHAMP(uint8_t[3], Bourrage, &TypeInfo_Octets3, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetCorrespondanceENTVLMAvant11_0_0, 300);

// The genre byte is checked while reading: an unknown value reads as the
// first genre and is reported.
class TNetCorrespondanceENT
    : public TNetXiTrvCopie<TypeCorrespondanceENT, TypeNetCorrespondanceENT, &TypeInfo_TypeNetCorrespondanceENT> {
  MK_CLASSE(TNetCorrespondanceENT);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
  void ConvertirDepuisNet(const TypeNetCorrespondanceENT& ANet, TypeCorrespondanceENT& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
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
