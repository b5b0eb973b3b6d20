#pragma once
// Stored form of the categories of lesson contents (CATEGORIECAHIERDETEXTE,
// file ".CCT"): origin and label. The current record is written field by
// field; grades bases below 20 kept only the label (a short string; below
// 11 a single-byte one in an aligned record read raw), from which the
// origin is derived. The six built-in categories are put in place once the
// table is read.
// Layouts and examples: storage/timetable/format-cours.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/lesson-book/TableTrv_CategorieCahierDeTexte.h"

class TNetBase;

// Current record, 9 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetCategorieCahierDeTexte(CHAMP)                 \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                    \
  CHAMP(TypeOrigineCreationCategorieCahierDeTexte, OrigineCreation,    \
        &TypeInfo_TypeOrigineCreationCategorieCahierDeTexte, Ecriture) \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetCategorieCahierDeTexte, 9);

// Grades product from 11 to below 20, 308 bytes (two padding bytes at the
// end).
#define MK_CHAMPS_TypeNetCategorieCahierDeTexteVLMAvantTarvik(CHAMP)       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                         \
  CHAMP(TypeChaineCourte150, Libelle, &TypeInfo_TypeChaineCourte150, Main) \
  CHAMP(uint8_t[2], Remplissage, &TypeInfo_Octets2, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetCategorieCahierDeTexteVLMAvantTarvik, 308);

// The single-byte short string of capacity 150 of the oldest grades
// records: a length byte, then 150 characters of code page 1252.
using TypeNetCategorieCahierDeTexteLibelleAnsi = TypeChaineCourteNAnsi<150>;

// Grades product below 11: an aligned record of 156 bytes read raw (the
// last byte only aligns the record).
#define MK_CHAMPS_TypeNetCategorieCahierDeTexteVLMAvant11_0_0(CHAMP)                  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                    \
  CHAMP(TypeNetCategorieCahierDeTexteLibelleAnsi, Libelle, &TypeInfo_Octets151, Main) \
  CHAMP(uint8_t, Remplissage, &TypeInfo_Byte, Main)
MK_ENREGISTREMENT_STOCKE_BRUT(TypeNetCategorieCahierDeTexteVLMAvant11_0_0, 156);
static_assert(sizeof(TypeNetCategorieCahierDeTexteVLMAvant11_0_0) == 156 &&
              offsetof(TypeNetCategorieCahierDeTexteVLMAvant11_0_0, Libelle) == 4 &&
              offsetof(TypeNetCategorieCahierDeTexteVLMAvant11_0_0, Remplissage) == 155);

// Every field copied; an origin beyond the enumeration reads as a user's
// category, reported.
class TNetCategorieCahierDeTexte : public TNetXiTrvCopie<TypeCategorieCahierDeTexte, TypeNetCategorieCahierDeTexte,
                                                         &TypeInfo_TypeNetCategorieCahierDeTexte> {
  MK_CLASSE(TNetCategorieCahierDeTexte);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
  void ConvertirDepuisNet(const TypeNetCategorieCahierDeTexte& ANet, TypeCategorieCahierDeTexte& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The two old formats: the label from its short string, the origin derived
// from the label (TXiCategorieCahierDeTexte::OrigineCreationDeLibelle).
class TNetCategorieCahierDeTexteVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeCategorieCahierDeTexte, TypeNetCategorieCahierDeTexteVLMAvantTarvik,
                                 &TypeInfo_TypeNetCategorieCahierDeTexteVLMAvantTarvik> {
  MK_CLASSE(TNetCategorieCahierDeTexteVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetCategorieCahierDeTexteVLMAvantTarvik& ANet, TypeCategorieCahierDeTexte& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetCategorieCahierDeTexteVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeCategorieCahierDeTexte, TypeNetCategorieCahierDeTexteVLMAvant11_0_0,
                                 &TypeInfo_TypeNetCategorieCahierDeTexteVLMAvant11_0_0> {
  MK_CLASSE(TNetCategorieCahierDeTexteVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetCategorieCahierDeTexteVLMAvant11_0_0& ANet, TypeCategorieCahierDeTexte& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The six built-in categories, in origin order, each found by its origin,
// else by its (translated) label and then given the origin, else created
// through the categories' service; in server-copy mode only looked up.
// Service failures are swallowed: the category is then absent.
class TGestionnaireArticlesInitiauxCategorieCahierDeTexte : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxCategorieCahierDeTexte);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
};

class TInstanciateurCategorieCahierDeTexte {
 public:
  // CATEGORIECAHIERDETEXTE, stored from 20.0.0.0 in the integrated base and
  // the timetable product, in every grades base (below 11 and below 20 with
  // their older records). Declares the default-row manager.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
