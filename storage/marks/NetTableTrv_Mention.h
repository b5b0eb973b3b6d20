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
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/marks/TableTrv_Mention.h"

class TNetBase;

// Current record, 9 bytes as stored (the text counts 4).
struct TypeNetMention {
  uint32_t Ident;
  Chaine Libelle;
  TypeOrigineCreationMention OrigineCreation;
};
MK_TYPEINFO_RECORD(TypeNetMention, MK_CHAMP(TypeNetMention, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMention, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetMention, OrigineCreation, &TypeInfo_TypeOrigineCreationMention));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetMention) == 9);

#pragma pack(push, 1)
// The grades product 11 to below 20, an aligned record of 308 bytes read
// raw: the label in a short string of capacity 150, two padding bytes.
struct TypeNetMentionVLMAvantTarvik {
  uint32_t Ident;
  TypeChaineCourte150 Libelle;
  uint8_t Bourrage[2];
};
// The grades product below 11, 156 bytes read raw: the label is a length
// byte and up to 151 characters of code page 1252.
struct TypeNetMentionVLMAvant11_0_0 {
  uint32_t Ident;
  uint8_t Libelle[152];
};
#pragma pack(pop)
static_assert(sizeof(TypeNetMentionVLMAvantTarvik) == 308 && offsetof(TypeNetMentionVLMAvantTarvik, Libelle) == 4 &&
              offsetof(TypeNetMentionVLMAvantTarvik, Bourrage) == 306);
static_assert(sizeof(TypeNetMentionVLMAvant11_0_0) == 156 && offsetof(TypeNetMentionVLMAvant11_0_0, Libelle) == 4);
MK_TYPEINFO_RECORD(TypeNetMentionVLMAvantTarvik, MK_CHAMP(TypeNetMentionVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMentionVLMAvantTarvik, Libelle, &TypeInfo_TypeChaineCourte150),
                   MK_CHAMP(TypeNetMentionVLMAvantTarvik, Bourrage, &TypeInfo_Octets2));
MK_TYPEINFO_RECORD(TypeNetMentionVLMAvant11_0_0, MK_CHAMP(TypeNetMentionVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMentionVLMAvant11_0_0, Libelle, &TypeInfo_Octets152));

// Both fields; an origin beyond the enumeration is reported and read as
// OCMent_Utilisateur.
class TNetMention : public TNetXiTrvType<TypeMention, TypeNetMention, &TypeInfo_TypeNetMention> {
  MK_CLASSE(TNetMention);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetMention& ANet, TypeMention& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeMention& AArticle, TypeNetMention& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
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
