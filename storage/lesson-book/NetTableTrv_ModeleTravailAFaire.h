#pragma once
// Stored form of the homework templates (MODELETRAVAILAFAIRE, file ".MTF"):
// origin, teacher (0 for a template shared by all), label and kind of
// homework. The current record is written field by field; grades bases below
// 20 kept the label in a short string and no origin, grades bases below 11
// in a single-byte short string of an aligned record read raw; their origin
// is derived from the label. The five built-in templates are found, adopted
// or created once the table is read.
// Layouts and examples: storage/lesson-book/format-cahier-de-textes.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/lesson-book/TableTrv_ModeleTravailAFaire.h"

class TNetBase;

// Current record, 14 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetModeleTravailAFaire(CHAMP)                                                                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                                \
  CHAMP(TypeOrigineCreationModeleTravailAFaire, OrigineCreation, &TypeInfo_TypeOrigineCreationModeleTravailAFaire, \
        Ecriture)                                                                                                  \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)                                                       \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                                                                  \
  CHAMP(TypeGenreTravailAFaire, GenreTAF, &TypeInfo_TypeGenreTravailAFaire, Ecriture)
MK_ENREGISTREMENT_STOCKE(TypeNetModeleTravailAFaire, 14);

// Grades product from 11 to below 20: 411 bytes field by field, 412 in the
// raw form (the last byte only pads the record).
#define MK_CHAMPS_TypeNetModeleTravailAFaireVLMAvantTarvik(CHAMP)           \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                         \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)                \
  CHAMP(TypeChaineCourte200, Libelle, &TypeInfo_TypeChaineCourte200, Copie) \
  CHAMP(TypeGenreTravailAFaire, GenreTAF, &TypeInfo_TypeGenreTravailAFaire, Main)
MK_ENREGISTREMENT_STOCKE_BRUT(TypeNetModeleTravailAFaireVLMAvantTarvik, 412);
static_assert(sizeof(TypeNetModeleTravailAFaireVLMAvantTarvik) == 412 &&
              offsetof(TypeNetModeleTravailAFaireVLMAvantTarvik, Libelle) == 8 &&
              offsetof(TypeNetModeleTravailAFaireVLMAvantTarvik, GenreTAF) == 410);

// Grades product below 11: an aligned record of 212 bytes, read raw (the
// last two bytes only pad the record).
#define MK_CHAMPS_TypeNetModeleTravailAFaireVLMAvant11_0_0(CHAMP)                   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                 \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)                        \
  CHAMP(TypeChaineCourte200Ansi, Libelle, &TypeInfo_TypeChaineCourte200Ansi, Copie) \
  CHAMP(TypeGenreTravailAFaire, GenreTAF, &TypeInfo_TypeGenreTravailAFaire, Main)
MK_ENREGISTREMENT_STOCKE_BRUT(TypeNetModeleTravailAFaireVLMAvant11_0_0, 212);
static_assert(sizeof(TypeNetModeleTravailAFaireVLMAvant11_0_0) == 212 &&
              offsetof(TypeNetModeleTravailAFaireVLMAvant11_0_0, Libelle) == 8 &&
              offsetof(TypeNetModeleTravailAFaireVLMAvant11_0_0, GenreTAF) == 209);

// The teacher through the teachers' idents, not required (0: shared by all).
class TNetModeleTravailAFaire
    : public TNetXiTrvType<TypeModeleTravailAFaire, TypeNetModeleTravailAFaire, &TypeInfo_TypeNetModeleTravailAFaire> {
  MK_CLASSE(TNetModeleTravailAFaire);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  // An origin or a kind beyond its enumeration reads as the first value,
  // reported.
  void ConvertirDepuisNet(const TypeNetModeleTravailAFaire& ANet, TypeModeleTravailAFaire& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeModeleTravailAFaire& AArticle, TypeNetModeleTravailAFaire& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// The origin from the label (TXiModeleTravailAFaire::OrigineCreationDeLibelle).
class TNetModeleTravailAFaireVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeModeleTravailAFaire, TypeNetModeleTravailAFaireVLMAvantTarvik,
                                 &TypeInfo_TypeNetModeleTravailAFaireVLMAvantTarvik> {
  MK_CLASSE(TNetModeleTravailAFaireVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetModeleTravailAFaireVLMAvantTarvik& ANet, TypeModeleTravailAFaire& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The origin from the label, as above.
class TNetModeleTravailAFaireVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeModeleTravailAFaire, TypeNetModeleTravailAFaireVLMAvant11_0_0,
                                 &TypeInfo_TypeNetModeleTravailAFaireVLMAvant11_0_0> {
  MK_CLASSE(TNetModeleTravailAFaireVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetModeleTravailAFaireVLMAvant11_0_0& ANet, TypeModeleTravailAFaire& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The five built-in templates, in order ("Leçon du jour", "Révisions",
// "Chapitre" to learn, "Exercices n°", "Rédaction" to do; translated
// labels): a template that holds the origin is kept; else, outside the
// server's copy, the shared template of that label is adopted (or one is
// created through the templates' service) and given the origin directly in
// the table. Failures are swallowed.
class TGestionnaireArticlesInitiauxModeleTravailAFaire : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxModeleTravailAFaire);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
};

class TInstanciateurModeleTravailAFaire {
 public:
  // MODELETRAVAILAFAIRE, stored from 20.0.0.0 in the integrated base and the
  // timetable product, and in every base of the other products: the grades
  // product below 11 and below 20 reads its older records. Declares the
  // default-row manager whatever the registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
