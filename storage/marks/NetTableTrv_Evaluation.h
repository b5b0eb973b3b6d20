#pragma once
// Stored form of the competence evaluations (EVALUATION, in the base's main
// file). The owner is stored by genre and ident: only a staff member's or a
// teacher's evaluation keeps its owner, any other genre is stored and read
// without one and reports "Individu inexistant"; likewise only a group or a
// class is kept as the evaluated resource ("Ressource inexistante"
// otherwise). Service and subject are optional references. A row read from
// a file, or created by the main server, is an extract; a modification
// keeps the row's own flag. The grades product below 20 kept the teacher's
// evaluations only, by service.
// Layouts and examples: storage/marks/format-evaluations-competences.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/marks/TableTrv_Evaluation.h"

class TNetBase;

// 64 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetEvaluation(CHAMP)                                          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                 \
  CHAMP(TGUID, IdentifiantGUID, &TypeInfo_TGUID, Copie)                             \
  CHAMP(TypeGenreIndividu, GenreIndividu, &TypeInfo_TypeGenreIndividu, Ecriture)    \
  CHAMP(uint32_t, IdentIndividu, &TypeInfo_Cardinal, Main)                          \
  CHAMP(uint32_t, IdentService, &TypeInfo_Cardinal, Main)                           \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                                   \
  CHAMP(TypeGenreRessource, GenreRessource, &TypeInfo_TypeGenreRessource, Ecriture) \
  CHAMP(uint32_t, IdentRessource, &TypeInfo_Cardinal, Main)                         \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)                           \
  CHAMP(Chaine, Descriptif, &TypeInfo_String, Copie)                                \
  CHAMP(TDateTime, DateValidation, &TypeInfo_TDateTime, Copie)                      \
  CHAMP(Boolean, AcquiseParDefaut, &TypeInfo_Boolean, Copie)                        \
  CHAMP(TDateTime, DatePublication, &TypeInfo_TDateTime, Copie)                     \
  CHAMP(Boolean, Prive, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetEvaluation, 64);

// The grades product below 20: 25 bytes as stored.
#define MK_CHAMPS_TypeNetEvaluationAvantTarvik(CHAMP)          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)            \
  CHAMP(uint32_t, IdentService, &TypeInfo_Cardinal, Main)      \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)              \
  CHAMP(Chaine, Descriptif, &TypeInfo_String, Copie)           \
  CHAMP(TDateTime, DateValidation, &TypeInfo_TDateTime, Copie) \
  CHAMP(Boolean, AcquiseParDefaut, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetEvaluationAvantTarvik, 25);

class TNetEvaluation : public TNetXiTrvType<TypeEvaluation, TypeNetEvaluation, &TypeInfo_TypeNetEvaluation> {
  MK_CLASSE(TNetEvaluation);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetEvaluation& ANet, TypeEvaluation& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeEvaluation& AArticle, TypeNetEvaluation& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// Read only (writing raises the abstract-operation error): the owner is the
// teacher of the stored service, the GUID the row's fresh one made unique
// in the table, nothing published nor private; resource and subject keep
// the new row's values.
class TNetEvaluationAvantTarvik
    : public TNetXiTrvType<TypeEvaluation, TypeNetEvaluationAvantTarvik, &TypeInfo_TypeNetEvaluationAvantTarvik> {
  MK_CLASSE(TNetEvaluationAvantTarvik);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetEvaluationAvantTarvik& ANet, TypeEvaluation& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeEvaluation& AArticle, TypeNetEvaluationAvantTarvik& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurEvaluation {
 public:
  // EVALUATION, in the main file, stored from 20.0.0.0 in the integrated
  // base and the timetable product, from 12.0.0.0 in the grades product
  // (the older record below 20), in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
