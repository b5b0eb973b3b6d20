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
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"

class TNetBase;

// 53 bytes as stored (each text counts 4).
struct TypeNetEvaluationHistorique {
  uint32_t Ident;
  TGUID IdentifiantGUID;
  TypeGenreIndividu GenreIndividu;
  uint32_t IdentIndividu;
  Chaine Libelle;
  Chaine Descriptif;
  uint32_t IdentMatiere;
  uint32_t IdentNiveau;
  uint32_t IdentMatiereLVE;
  TDateTime DateValidation;
};
MK_TYPEINFO_RECORD(TypeNetEvaluationHistorique, MK_CHAMP(TypeNetEvaluationHistorique, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEvaluationHistorique, IdentifiantGUID, &TypeInfo_TGUID),
                   MK_CHAMP(TypeNetEvaluationHistorique, GenreIndividu, &TypeInfo_TypeGenreIndividu),
                   MK_CHAMP(TypeNetEvaluationHistorique, IdentIndividu, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEvaluationHistorique, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetEvaluationHistorique, Descriptif, &TypeInfo_String),
                   MK_CHAMP(TypeNetEvaluationHistorique, IdentMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEvaluationHistorique, IdentNiveau, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEvaluationHistorique, IdentMatiereLVE, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEvaluationHistorique, DateValidation, &TypeInfo_TDateTime));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetEvaluationHistorique) == 53);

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
