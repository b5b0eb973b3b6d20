#pragma once
// Stored form of the kinds of internship (TYPEDESTAGE, file ".TDS"). The
// current record is written field by field; the grades product below 20
// kept the label in a short string and no origin (below 11 a single-byte
// short string), read only: the origin is derived from the label. The
// default-row manager ensures and protects the three predefined kinds.
// Layouts: storage/internships/format-stages.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/internships/TableTrv_TypeDeStage.h"

class TNetBase;

// Current record, 9 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetTypeDeStage(CHAMP)             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)     \
  CHAMP(uint8_t, OrigineCreation, &TypeInfo_Byte, Main) \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetTypeDeStage, 9);

// Grades product below 20, 516 bytes.
#define MK_CHAMPS_TypeNetTypeDeStageVLMAvantTarvik(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)       \
  CHAMP(TypeChaineCourte255, Libelle, &TypeInfo_TypeChaineCourte255, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetTypeDeStageVLMAvantTarvik, 516);
// Grades product below 11 (read raw), 260 bytes.
#define MK_CHAMPS_TypeNetTypeDeStageVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)       \
  CHAMP(TypeChaineCourte255Ansi, Libelle, &TypeInfo_TypeChaineCourte255Ansi, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetTypeDeStageVLMAvant11_0_0, 260);
static_assert(sizeof(TypeNetTypeDeStageVLMAvantTarvik) == 516 && sizeof(TypeNetTypeDeStageVLMAvant11_0_0) == 260);

// Plain copies; an unknown origin is reported and read as a user's kind.
class TNetTypeDeStage : public TNetXiTrvType<TypeTypeDeStage, TypeNetTypeDeStage, &TypeInfo_TypeNetTypeDeStage> {
  MK_CLASSE(TNetTypeDeStage);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetTypeDeStage& ANet, TypeTypeDeStage& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeTypeDeStage& AArticle, TypeNetTypeDeStage& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// The origin from the label (TXiTypeDeStage::OrigineCreationDeLibelle).
class TNetTypeDeStageVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeTypeDeStage, TypeNetTypeDeStageVLMAvantTarvik,
                                 &TypeInfo_TypeNetTypeDeStageVLMAvantTarvik> {
  MK_CLASSE(TNetTypeDeStageVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetTypeDeStageVLMAvantTarvik& ANet, TypeTypeDeStage& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetTypeDeStageVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeTypeDeStage, TypeNetTypeDeStageVLMAvant11_0_0,
                                 &TypeInfo_TypeNetTypeDeStageVLMAvant11_0_0> {
  MK_CLASSE(TNetTypeDeStageVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetTypeDeStageVLMAvant11_0_0& ANet, TypeTypeDeStage& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The three predefined kinds ("Domaine professionnel", "Ouvrier", "En
// entreprise", translated), looked up by label only; outside server-copy
// mode a missing one is created through the kinds' service (failures
// swallowed). Every one found is protected, even in server-copy mode, and
// the third becomes the table's "En entreprise" kind.
class TGestionnaireArticlesInitiauxTypeDeStage : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxTypeDeStage);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
  // The kind of that label, found or created; 0 when absent.
  uint32_t AssurerTypeDeStage(bool AServeur, const Chaine& ALibelle);
};

class TInstanciateurTypeDeStage {
 public:
  // ".TDS", stored from 20.0.0.0 in the integrated base and in the
  // timetable product, from 10.0.0.0 in the grades product. Declares the
  // default-row manager for every product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
