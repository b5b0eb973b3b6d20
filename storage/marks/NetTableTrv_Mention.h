#pragma once
// Stored form of the report-card mentions (MENTION, file ".MET"): label and
// origin. The grades product below 20 kept the label only, in a short
// string; the origin is then found from the label (untrimmed). The
// default-row manager gives a new base the four built-in mentions.
// Layouts and examples: storage/marks/format-notes-examens-mentions.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/marks/TableTrv_Mention.h"

class TNetBase;

// Current record, 9 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetMention(CHAMP)             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)   \
  CHAMP(TypeOrigineCreationMention, OrigineCreation, &TypeInfo_TypeOrigineCreationMention, Ecriture)
MK_ENREGISTREMENT_STOCKE(TypeNetMention, 9);

// The grades product 11 to below 20, an aligned record of 308 bytes read
// raw: the label in a short string of capacity 150, two padding bytes.
#define MK_CHAMPS_TypeNetMentionVLMAvantTarvik(CHAMP)                      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                        \
  CHAMP(TypeChaineCourte150, Libelle, &TypeInfo_TypeChaineCourte150, Main) \
  CHAMP(uint8_t[2], Bourrage, &TypeInfo_Octets2, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMentionVLMAvantTarvik, 308);
// The grades product below 11, 156 bytes read raw: the label is a length
// byte and up to 151 characters of code page 1252.
#define MK_CHAMPS_TypeNetMentionVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)   \
  CHAMP(uint8_t[152], Libelle, &TypeInfo_Octets152, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMentionVLMAvant11_0_0, 156);

// Both fields; an origin beyond the enumeration is reported and read as
// OCMent_Utilisateur.
class TNetMention : public TNetXiTrvCopie<TypeMention, TypeNetMention, &TypeInfo_TypeNetMention> {
  MK_CLASSE(TNetMention);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
  void ConvertirDepuisNet(const TypeNetMention& ANet, TypeMention& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// Read only; the origin from the label. A length beyond the capacity
// refuses the record.
class TNetMentionVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeMention, TypeNetMentionVLMAvantTarvik, &TypeInfo_TypeNetMentionVLMAvantTarvik> {
  MK_CLASSE(TNetMentionVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMentionVLMAvantTarvik& ANet, TypeMention& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetMentionVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeMention, TypeNetMentionVLMAvant11_0_0, &TypeInfo_TypeNetMentionVLMAvant11_0_0> {
  MK_CLASSE(TNetMentionVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMentionVLMAvant11_0_0& ANet, TypeMention& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// Only when the table was empty before the manager ran and outside the
// server's copy: the four built-in mentions ("Félicitations",
// "Encouragements", "Avertissement de travail", "Avertissement de
// conduite", translated), each found by origin, else by label, else
// created through the mention service (failures ignored), then given its
// origin in the table.
class TGestionnaireArticlesInitiauxMention : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxMention);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesParDefaut(uint32_t ANbArticles) override;
};

class TInstanciateurMention {
 public:
  // MENTION, file ".MET", stored from 20.0.0.0 in the integrated base and
  // the timetable product, from 10.0.0.0 in the grades product, in every
  // version of the others. Declares the default-row manager whatever the
  // registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
