#pragma once
// Stored form of the sub-items of the competences (SOUSITEM, in the base's
// main file). The competence is stored by ident (not required); the owning
// teacher and staff member are stored as the article numbers themselves,
// as the in-memory table holds them unchecked.
// Layouts and examples: storage/marks/format-evaluations-competences.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/marks/TableTrv_SousItem.h"

class TNetBase;

// 35 bytes as stored (each text counts 4).
struct TypeNetSousItem {
  uint32_t Ident;
  uint32_t IdentCompetence;
  Chaine Libelle;
  Chaine Code;
  uint32_t NumeroProfesseur;
  uint32_t NumeroPersonnel;
  Boolean EstReferenceParBO;
  int32_t Ordre;
  Boolean Optionnel;
  Chaine IdSousItem;
  Boolean DepuisXML;
};
MK_TYPEINFO_RECORD(TypeNetSousItem, MK_CHAMP(TypeNetSousItem, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSousItem, IdentCompetence, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSousItem, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetSousItem, Code, &TypeInfo_String),
                   MK_CHAMP(TypeNetSousItem, NumeroProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSousItem, NumeroPersonnel, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSousItem, EstReferenceParBO, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetSousItem, Ordre, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetSousItem, Optionnel, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetSousItem, IdSousItem, &TypeInfo_String),
                   MK_CHAMP(TypeNetSousItem, DepuisXML, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetSousItem) == 35);

class TNetSousItem : public TNetXiTrvType<TypeSousItem, TypeNetSousItem, &TypeInfo_TypeNetSousItem> {
  MK_CLASSE(TNetSousItem);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetSousItem& ANet, TypeSousItem& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeSousItem& AArticle, TypeNetSousItem& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

class TInstanciateurSousItem {
 public:
  // SOUSITEM, in the main file, stored from 20.0.0.0 in the integrated
  // base, 16.0.0.0 in the timetable product, 12.0.0.0 in the grades
  // product and in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
