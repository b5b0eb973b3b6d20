#pragma once
// Stored form of the lesson-book entries (CAHIERDETEXTE, file ".CDC"): the
// course (required), its weeks, the published flag and the teacher's
// private comment. The current record is written field by field. Grades
// bases below 20 kept, inside each entry, the title, the category and the
// text of its content (below 20 also its visa); once an old entry is
// created they become a content row and a visa row through the services of
// the base, whose failures are swallowed (the entry stays without them).
// Below 12 the text is that of the old texts table; below 11 the record is
// an aligned one read raw, whose title is a single-byte short string.
// Layouts and examples: storage/timetable/format-cours.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "foundation/Domaine.h"
#include "platform/DateHeure.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"

class TNetBase;

// Current record, 21 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetCahierDeTexte(CHAMP)               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)         \
  CHAMP(uint32_t, IdentCours, &TypeInfo_Cardinal, Main)     \
  CHAMP(TypeDomaine, Domaine, &TypeInfo_TypeDomaine, Copie) \
  CHAMP(Boolean, Publie, &TypeInfo_Boolean, Copie)          \
  CHAMP(Chaine, CommentairePrive, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetCahierDeTexte, 21);

// Grades product from 12 to below 20, 41 bytes as stored.
#define MK_CHAMPS_TypeNetCahierDeTexteVLMAvantTarvik(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)          \
  CHAMP(Chaine, Titre, &TypeInfo_String, Main)              \
  CHAMP(Chaine, Contenu, &TypeInfo_String, Main)            \
  CHAMP(uint32_t, IdentCategorie, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentCours, &TypeInfo_Cardinal, Main)     \
  CHAMP(TDateTime, DateVisa, &TypeInfo_TDateTime, Main)     \
  CHAMP(uint32_t, IdentPersonnel, &TypeInfo_Cardinal, Main) \
  CHAMP(TypeDomaine, Domaine, &TypeInfo_TypeDomaine, Main)  \
  CHAMP(Boolean, Publie, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetCahierDeTexteVLMAvantTarvik, 41);

// Grades product from 11 to below 12, 537 bytes.
#define MK_CHAMPS_TypeNetCahierDeTexteVLMAvant12_0_0(CHAMP)              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                       \
  CHAMP(TypeChaineCourte255, Titre, &TypeInfo_TypeChaineCourte255, Main) \
  CHAMP(uint32_t, IdentCategorie, &TypeInfo_Cardinal, Main)              \
  CHAMP(uint32_t, IdentContenu, &TypeInfo_Cardinal, Main)                \
  CHAMP(uint32_t, IdentCours, &TypeInfo_Cardinal, Main)                  \
  CHAMP(TypeDomaine, Domaine, &TypeInfo_TypeDomaine, Main)               \
  CHAMP(Boolean, Publie, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetCahierDeTexteVLMAvant12_0_0, 537);

// Grades product below 11: an aligned record of 280 bytes read raw.
#define MK_CHAMPS_TypeNetCahierDeTexteVLMAvant11_0_0(CHAMP)                        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                 \
  CHAMP(TypeChaineCourte255Ansi, Titre, &TypeInfo_TypeChaineCourte255Ansi, Main)   \
  CHAMP(uint32_t, IdentCategorie, &TypeInfo_Cardinal, Main)                        \
  CHAMP(uint32_t, IdentContenu, &TypeInfo_Cardinal, Main)                          \
  CHAMP(uint32_t, IdentCours, &TypeInfo_Cardinal, Main)                            \
  CHAMP(TypeDomaineHebdomadaire, Domaine, &TypeInfo_TypeDomaineHebdomadaire, Main) \
  CHAMP(Boolean, Publie, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_BRUT(TypeNetCahierDeTexteVLMAvant11_0_0, 280);
static_assert(sizeof(TypeNetCahierDeTexteVLMAvant11_0_0) == 280 &&
              offsetof(TypeNetCahierDeTexteVLMAvant11_0_0, Titre) == 4 &&
              offsetof(TypeNetCahierDeTexteVLMAvant11_0_0, IdentCategorie) == 260 &&
              offsetof(TypeNetCahierDeTexteVLMAvant11_0_0, IdentContenu) == 264 &&
              offsetof(TypeNetCahierDeTexteVLMAvant11_0_0, IdentCours) == 268 &&
              offsetof(TypeNetCahierDeTexteVLMAvant11_0_0, Domaine) == 272 &&
              offsetof(TypeNetCahierDeTexteVLMAvant11_0_0, Publie) == 279);

namespace NetTableTrv_CahierDeTexte {
// The frame around a text of the oldest bases, which held plain text where
// the contents now hold HTML.
Chaine EnHtml(const Chaine& ATexte);
}  // namespace NetTableTrv_CahierDeTexte

class TNetCahierDeTexte
    : public TNetXiTrvType<TypeCahierDeTexte, TypeNetCahierDeTexte, &TypeInfo_TypeNetCahierDeTexte> {
  MK_CLASSE(TNetCahierDeTexte);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetCahierDeTexte& ANet, TypeCahierDeTexte& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeCahierDeTexte& AArticle, TypeNetCahierDeTexte& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// The three old formats read Ident, Domaine, Publie and the course; the
// private comment keeps its new-row value. After the entry is created, its
// visa (12 to 19) and its content are made through the services.
class TNetCahierDeTexteVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeCahierDeTexte, TypeNetCahierDeTexteVLMAvantTarvik,
                                 &TypeInfo_TypeNetCahierDeTexteVLMAvantTarvik> {
  MK_CLASSE(TNetCahierDeTexteVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetCahierDeTexteVLMAvantTarvik& ANet, TypeCahierDeTexte& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  // A visa when the date is above 0 or a staff member is named (of the
  // staff, required, else of the administration); then a content when a
  // title, a text or a category is stored.
  bool LitArticleParArticle() const override { return true; }
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle) override;
};

class TNetCahierDeTexteVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeCahierDeTexte, TypeNetCahierDeTexteVLMAvant12_0_0,
                                 &TypeInfo_TypeNetCahierDeTexteVLMAvant12_0_0> {
  MK_CLASSE(TNetCahierDeTexteVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetCahierDeTexteVLMAvant12_0_0& ANet, TypeCahierDeTexte& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  // A content when a title, a category or a text is stored; the text is
  // that of the old texts table, as it is.
  bool LitArticleParArticle() const override { return true; }
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle) override;
};

class TNetCahierDeTexteVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeCahierDeTexte, TypeNetCahierDeTexteVLMAvant11_0_0,
                                 &TypeInfo_TypeNetCahierDeTexteVLMAvant11_0_0> {
  MK_CLASSE(TNetCahierDeTexteVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetCahierDeTexteVLMAvant11_0_0& ANet, TypeCahierDeTexte& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  // As below 12, the text of the old texts table framed in HTML (EnHtml).
  bool LitArticleParArticle() const override { return true; }
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle) override;
};

class TInstanciateurCahierDeTexte {
 public:
  // CAHIERDETEXTE, stored from 20.0.0.0 in the integrated base and the
  // timetable product, in every grades base (below 11, 12 and 20 with their
  // older records).
  static TNetXi* Instancier(TNetBase* ANetBase);
};
