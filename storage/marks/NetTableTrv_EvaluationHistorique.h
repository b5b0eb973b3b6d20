#pragma once
// Stored form of the competence evaluations kept from former years
// (EVALUATIONHISTORIQUE, in the base's main file). The owner is stored by
// genre and ident: a staff member, a teacher or a former teacher; any other
// genre is stored and read without owner and reports "Individu inexistant".
// Subject and level are required references, the modern language optional.
// A row read from a file, or created by the main server, is an extract; a
// modification keeps the row's own flag.
// Layouts and examples: storage/marks/format-evaluations-competences.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"

class TNetBase;

// 53 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetEvaluationHistorique(CHAMP)                             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                              \
  CHAMP(TGUID, IdentifiantGUID, &TypeInfo_TGUID, Copie)                          \
  CHAMP(TypeGenreIndividu, GenreIndividu, &TypeInfo_TypeGenreIndividu, Ecriture) \
  CHAMP(uint32_t, IdentIndividu, &TypeInfo_Cardinal, Main)                       \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                                \
  CHAMP(Chaine, Descriptif, &TypeInfo_String, Copie)                             \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)                        \
  CHAMP(uint32_t, IdentNiveau, &TypeInfo_Cardinal, Main)                         \
  CHAMP(uint32_t, IdentMatiereLVE, &TypeInfo_Cardinal, Main)                     \
  CHAMP(TDateTime, DateValidation, &TypeInfo_TDateTime, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetEvaluationHistorique, 53);

class TNetEvaluationHistorique : public TNetXiTrvType<TypeEvaluationHistorique, TypeNetEvaluationHistorique,
                                                      &TypeInfo_TypeNetEvaluationHistorique> {
  MK_CLASSE(TNetEvaluationHistorique);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetEvaluationHistorique& ANet, TypeEvaluationHistorique& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeEvaluationHistorique& AArticle, TypeNetEvaluationHistorique& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurEvaluationHistorique {
 public:
  // EVALUATIONHISTORIQUE, in the main file, stored from 20.0.0.0 in every
  // product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
