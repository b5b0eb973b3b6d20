#pragma once
// Stored form of the sub-items of the competences (SOUSITEM, in the base's
// main file). The competence is stored by ident (not required); the owning
// teacher and staff member are stored as the article numbers themselves,
// as the in-memory table holds them unchecked.
// Layouts and examples: storage/marks/format-evaluations-competences.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/marks/TableTrv_SousItem.h"

class TNetBase;

// 35 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetSousItem(CHAMP)                       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)            \
  CHAMP(uint32_t, IdentCompetence, &TypeInfo_Cardinal, Main)   \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)              \
  CHAMP(Chaine, Code, &TypeInfo_String, Copie)                 \
  CHAMP(uint32_t, NumeroProfesseur, &TypeInfo_Cardinal, Copie) \
  CHAMP(uint32_t, NumeroPersonnel, &TypeInfo_Cardinal, Copie)  \
  CHAMP(Boolean, EstReferenceParBO, &TypeInfo_Boolean, Copie)  \
  CHAMP(int32_t, Ordre, &TypeInfo_Integer, Copie)              \
  CHAMP(Boolean, Optionnel, &TypeInfo_Boolean, Copie)          \
  CHAMP(Chaine, IdSousItem, &TypeInfo_String, Copie)           \
  CHAMP(Boolean, DepuisXML, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetSousItem, 35);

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
