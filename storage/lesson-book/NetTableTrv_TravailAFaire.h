#pragma once
// Stored form of the homework (TRAVAILAFAIRE, file ".TAF"): due date, text,
// kind and title. The current record is written field by field. Grades
// bases below 20 kept, in each homework, the ident of its lesson-book
// entry: once an old homework row is created, it is linked to that entry
// through the lesson-book links' service. Below 12 the text was a short
// string, below 11 a single-byte short string of an aligned record read
// raw.
// Layouts and examples: storage/lesson-book/format-cahier-de-textes.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"

class TNetBase;

// Current record, 24 bytes as stored (each text counts 4). GenreTAF holds
// the kind's ordinal in 4 bytes.
#define MK_CHAMPS_TypeNetTravailAFaire(CHAMP)         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)   \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Copie)  \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)     \
  CHAMP(uint32_t, GenreTAF, &TypeInfo_Cardinal, Main) \
  CHAMP(Chaine, Titre, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetTravailAFaire, 24);

// Grades product from 12 to below 20, 24 bytes as stored.
#define MK_CHAMPS_TypeNetTravailAFaireVLMAvantTarvik(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)         \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Copie)        \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)           \
  CHAMP(uint32_t, GenreTAF, &TypeInfo_Cardinal, Main)       \
  CHAMP(uint32_t, IdentCahierDeTexte, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetTravailAFaireVLMAvantTarvik, 24);

// Grades product from 11 to below 12, 529 bytes.
#define MK_CHAMPS_TypeNetTravailAFaireVLMAvant12_0_0(CHAMP)                       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                               \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Copie)                              \
  CHAMP(TypeChaineCourte255, Libelle, &TypeInfo_TypeChaineCourte255, Copie)       \
  CHAMP(TypeGenreTravailAFaire, GenreTAF, &TypeInfo_TypeGenreTravailAFaire, Main) \
  CHAMP(uint32_t, IdentCahierDeTexte, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetTravailAFaireVLMAvant12_0_0, 529);

// Grades product below 11: an aligned record of 280 bytes, read raw (bytes 4
// to 7 and 273 to 275 only align the fields).
#define MK_CHAMPS_TypeNetTravailAFaireVLMAvant11_0_0(CHAMP)                         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                 \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Copie)                                \
  CHAMP(TypeChaineCourte255Ansi, Libelle, &TypeInfo_TypeChaineCourte255Ansi, Copie) \
  CHAMP(TypeGenreTravailAFaire, GenreTAF, &TypeInfo_TypeGenreTravailAFaire, Main)   \
  CHAMP(uint32_t, IdentCahierDeTexte, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_BRUT(TypeNetTravailAFaireVLMAvant11_0_0, 280);
static_assert(sizeof(TypeNetTravailAFaireVLMAvant11_0_0) == 280 &&
              offsetof(TypeNetTravailAFaireVLMAvant11_0_0, Date) == 8 &&
              offsetof(TypeNetTravailAFaireVLMAvant11_0_0, Libelle) == 16 &&
              offsetof(TypeNetTravailAFaireVLMAvant11_0_0, GenreTAF) == 272 &&
              offsetof(TypeNetTravailAFaireVLMAvant11_0_0, IdentCahierDeTexte) == 276);

namespace NetTableTrv_TravailAFaire {
// Links the homework ANumeroTravail, just created from an old record of
// ident AIdent, to the lesson-book entry AIdentCahierDeTexte: nothing for
// an ident 0; the entry through the lesson books' idents, required (a
// failure is added to AErreur and nothing is linked); then the link is
// created through the lesson-book links' service, its failures swallowed.
void LierAuCahierDeTexte(TNetXi* ANetXi, uint32_t AIdent, uint32_t AIdentCahierDeTexte, uint32_t ANumeroTravail,
                         IPtr<IResultat>& AErreur);
}  // namespace NetTableTrv_TravailAFaire

class TNetTravailAFaire
    : public TNetXiTrvType<TypeTravailAFaire, TypeNetTravailAFaire, &TypeInfo_TypeNetTravailAFaire> {
  MK_CLASSE(TNetTravailAFaire);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  // The kind from the low byte of the stored value; beyond the enumeration
  // it reads as the first kind, reported.
  void ConvertirDepuisNet(const TypeNetTravailAFaire& ANet, TypeTravailAFaire& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeTravailAFaire& AArticle, TypeNetTravailAFaire& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// The three old formats: the title is left empty, and the new row is linked
// to its lesson-book entry.
class TNetTravailAFaireVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeTravailAFaire, TypeNetTravailAFaireVLMAvantTarvik,
                                 &TypeInfo_TypeNetTravailAFaireVLMAvantTarvik> {
  MK_CLASSE(TNetTravailAFaireVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetTravailAFaireVLMAvantTarvik& ANet, TypeTravailAFaire& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  bool LitArticleParArticle() const override { return true; }
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle) override;
};

class TNetTravailAFaireVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeTravailAFaire, TypeNetTravailAFaireVLMAvant12_0_0,
                                 &TypeInfo_TypeNetTravailAFaireVLMAvant12_0_0> {
  MK_CLASSE(TNetTravailAFaireVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetTravailAFaireVLMAvant12_0_0& ANet, TypeTravailAFaire& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  bool LitArticleParArticle() const override { return true; }
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle) override;
};

class TNetTravailAFaireVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeTravailAFaire, TypeNetTravailAFaireVLMAvant11_0_0,
                                 &TypeInfo_TypeNetTravailAFaireVLMAvant11_0_0> {
  MK_CLASSE(TNetTravailAFaireVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetTravailAFaireVLMAvant11_0_0& ANet, TypeTravailAFaire& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  bool LitArticleParArticle() const override { return true; }
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle) override;
};

class TInstanciateurTravailAFaire {
 public:
  // TRAVAILAFAIRE, stored from 20.0.0.0 in the integrated base and the
  // timetable product, and in every base of the other products: the grades
  // product below 11, 12 and 20 reads its older records.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
