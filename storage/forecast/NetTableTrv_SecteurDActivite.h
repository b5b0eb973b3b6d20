#pragma once
// Stored form of the business sectors (SECTEURDACTIVITE, file ".SAC"). The
// current record is written field by field; the grades product below 20
// kept the label in a short string and no origin (below 11 a single-byte
// short string; a teacher's grade book below 11 also the order), read
// only: the origin is derived from the label. An empty table gets the five
// default sectors. Layouts: storage/internships/format-entreprises.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/forecast/TableTrv_SecteurDActivite.h"

class TNetBase;

// Current record, 13 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetSecteurDActivite(CHAMP)        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)     \
  CHAMP(uint8_t, OrigineCreation, &TypeInfo_Byte, Main) \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)       \
  CHAMP(uint32_t, Ordre, &TypeInfo_Cardinal, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetSecteurDActivite, 13);

// Grades product below 20, 66 bytes.
#define MK_CHAMPS_TypeNetSecteurDActiviteVlmAvantTarvik(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)             \
  CHAMP(TypeChaineCourte30, Libelle, &TypeInfo_TypeChaineCourte30, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSecteurDActiviteVlmAvantTarvik, 66);
// Grades product below 11 (read raw), 36 bytes.
#define MK_CHAMPS_TypeNetSecteurDActiviteVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)             \
  CHAMP(TypeChaineCourte31Ansi, Libelle, &TypeInfo_TypeChaineCourte31Ansi, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSecteurDActiviteVLMAvant11_0_0, 36);
// A teacher's grade book below 11 (read raw), 40 bytes.
#define MK_CHAMPS_TypeNetSecteurDActiviteTessarinVLMAvant11_0_0(CHAMP)           \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                               \
  CHAMP(TypeChaineCourte31Ansi, Libelle, &TypeInfo_TypeChaineCourte31Ansi, Main) \
  CHAMP(uint32_t, Ordre, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSecteurDActiviteTessarinVLMAvant11_0_0, 40);
static_assert(sizeof(TypeNetSecteurDActiviteVlmAvantTarvik) == 66 &&
              sizeof(TypeNetSecteurDActiviteVLMAvant11_0_0) == 36 &&
              sizeof(TypeNetSecteurDActiviteTessarinVLMAvant11_0_0) == 40 &&
              offsetof(TypeNetSecteurDActiviteTessarinVLMAvant11_0_0, Ordre) == 36);

// Ident, origin, label and order copied both ways (an unknown origin is
// reported and read as a user's sector); nothing for a deletion command.
class TNetSecteurDActivite
    : public TNetXiTrvType<TypeSecteurDActivite, TypeNetSecteurDActivite, &TypeInfo_TypeNetSecteurDActivite> {
  MK_CLASSE(TNetSecteurDActivite);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetSecteurDActivite& ANet, TypeSecteurDActivite& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeSecteurDActivite& AArticle, TypeNetSecteurDActivite& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// The origin from the label (TXiSecteurDActivite::OrigineCreationDeLibelle).
class TNetSecteurDActiviteVlmAvantTarvik
    : public TNetXiTrvTypeAncien<TypeSecteurDActivite, TypeNetSecteurDActiviteVlmAvantTarvik,
                                 &TypeInfo_TypeNetSecteurDActiviteVlmAvantTarvik> {
  MK_CLASSE(TNetSecteurDActiviteVlmAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSecteurDActiviteVlmAvantTarvik& ANet, TypeSecteurDActivite& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetSecteurDActiviteVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeSecteurDActivite, TypeNetSecteurDActiviteVLMAvant11_0_0,
                                 &TypeInfo_TypeNetSecteurDActiviteVLMAvant11_0_0> {
  MK_CLASSE(TNetSecteurDActiviteVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSecteurDActiviteVLMAvant11_0_0& ANet, TypeSecteurDActivite& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// As below 11, with the order.
class TNetSecteurDActiviteTessarinVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeSecteurDActivite, TypeNetSecteurDActiviteTessarinVLMAvant11_0_0,
                                 &TypeInfo_TypeNetSecteurDActiviteTessarinVLMAvant11_0_0> {
  MK_CLASSE(TNetSecteurDActiviteTessarinVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSecteurDActiviteTessarinVLMAvant11_0_0& ANet, TypeSecteurDActivite& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The five default sectors of an empty table ("Ens. agricole" ... "Ens.
// techn. tertiaire", translated), found by label or created through the
// sectors' service; failures swallowed.
class TGestionnaireArticlesInitiauxSecteurDActivite : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxSecteurDActivite);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesParDefaut(uint32_t ANbArticles) override;
  // The sector of that label, found or created; 0 when absent.
  uint32_t AssurerSecteurDActivite(const Chaine& ALibelle);
};

class TInstanciateurSecteurDActivite {
 public:
  // ".SAC", stored from 20.0.0.0 in the integrated base and in the
  // timetable product, in every version of the grades product. Declares the
  // default-row manager for every product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
