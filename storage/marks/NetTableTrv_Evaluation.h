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
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/marks/TableTrv_Evaluation.h"

class TNetBase;

// 64 bytes as stored (each text counts 4).
struct TypeNetEvaluation {
  uint32_t Ident;
  TGUID IdentifiantGUID;
  TypeGenreIndividu GenreIndividu;
  uint32_t IdentIndividu;
  uint32_t IdentService;
  Chaine Libelle;
  TypeGenreRessource GenreRessource;
  uint32_t IdentRessource;
  uint32_t IdentMatiere;
  Chaine Descriptif;
  TDateTime DateValidation;
  Boolean AcquiseParDefaut;
  TDateTime DatePublication;
  Boolean Prive;
};
MK_TYPEINFO_RECORD(TypeNetEvaluation, MK_CHAMP(TypeNetEvaluation, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEvaluation, IdentifiantGUID, &TypeInfo_TGUID),
                   MK_CHAMP(TypeNetEvaluation, GenreIndividu, &TypeInfo_TypeGenreIndividu),
                   MK_CHAMP(TypeNetEvaluation, IdentIndividu, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEvaluation, IdentService, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEvaluation, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetEvaluation, GenreRessource, &TypeInfo_TypeGenreRessource),
                   MK_CHAMP(TypeNetEvaluation, IdentRessource, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEvaluation, IdentMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEvaluation, Descriptif, &TypeInfo_String),
                   MK_CHAMP(TypeNetEvaluation, DateValidation, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetEvaluation, AcquiseParDefaut, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetEvaluation, DatePublication, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetEvaluation, Prive, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetEvaluation) == 64);

// The grades product below 20: 25 bytes as stored.
struct TypeNetEvaluationAvantTarvik {
  uint32_t Ident;
  uint32_t IdentService;
  Chaine Libelle;
  Chaine Descriptif;
  TDateTime DateValidation;
  Boolean AcquiseParDefaut;
};
MK_TYPEINFO_RECORD(TypeNetEvaluationAvantTarvik, MK_CHAMP(TypeNetEvaluationAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEvaluationAvantTarvik, IdentService, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEvaluationAvantTarvik, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetEvaluationAvantTarvik, Descriptif, &TypeInfo_String),
                   MK_CHAMP(TypeNetEvaluationAvantTarvik, DateValidation, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetEvaluationAvantTarvik, AcquiseParDefaut, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetEvaluationAvantTarvik) == 25);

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
