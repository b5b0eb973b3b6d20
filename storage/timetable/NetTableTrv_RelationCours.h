#pragma once
// Stored form of the links between a parent course and its child courses
// (RELATIONCOURS, in the base's main file): both references are required.
// The mapping keeps each child course's parent equal to the parent its link
// names, when a link is read and whenever a link is created or modified.
// Layouts and examples: storage/timetable/format-relations-cours.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/timetable/TableTrv_RelationCours.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationCours(CHAMP)               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)         \
  CHAMP(uint32_t, IdentCoursPere, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentCoursFils, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationCours, 12);

class TNetRelationCours : public TNetXiTrvType<TypeRelationCours, TypeNetRelationCours, &TypeInfo_TypeNetRelationCours> {
  MK_CLASSE(TNetRelationCours);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationCours& ANet, TypeRelationCours& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationCours& AArticle, TypeNetRelationCours& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
  // The child course of the row read takes the row's parent; nothing is
  // reported.
  bool LitArticleParArticle() const override { return true; }
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle) override;
  // After a change received from the main server: unless the change is a
  // deletion, the child course of the link ANumero takes its parent; then
  // the change is published as usual.
  void SignalerChangementArticle(uint8_t AGenre, uint32_t ANumero, const void* AArticle) override;

 private:
  void MettreAJourCoursFils(const TypeRelationCours& ARelation);
};

class TInstanciateurRelationCours {
 public:
  // Main file, stored in every version of every product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
