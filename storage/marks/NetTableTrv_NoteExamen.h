#pragma once
// Stored form of the pupils' marks in exam subjects (NOTEEXAMEN, in the
// base's main file): the mark value as it is, the pupil and the
// meta-subject by ident (required), the grading period (optional).
// Layouts and examples: storage/marks/format-notes-examens-mentions.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/marks/TableTrv_NoteExamen.h"

class TNetBase;

// 18 bytes.
#define MK_CHAMPS_TypeNetNoteExamen(CHAMP)                        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)               \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentMetaMatiere, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, IdentPeriodeNotation, &TypeInfo_Cardinal, Main) \
  CHAMP(uint16_t, Note, &TypeInfo_Word, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetNoteExamen, 18);

class TNetNoteExamen : public TNetXiTrvType<TypeNoteExamen, TypeNetNoteExamen, &TypeInfo_TypeNetNoteExamen> {
  MK_CLASSE(TNetNoteExamen);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetNoteExamen& ANet, TypeNoteExamen& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeNoteExamen& AArticle, TypeNetNoteExamen& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurNoteExamen {
 public:
  // NOTEEXAMEN, in the main file, stored from 21.0.0.0 in every product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
