#pragma once
// Stored form of the pupils' marks in exam subjects (NOTEEXAMEN, in the
// base's main file): the mark value as it is, the pupil and the
// meta-subject by ident (required), the grading period (optional).
// Layouts and examples: storage/marks/format-notes-examens-mentions.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/marks/TableTrv_NoteExamen.h"

class TNetBase;

#pragma pack(push, 1)
// 18 bytes.
struct TypeNetNoteExamen {
  uint32_t Ident;
  uint32_t IdentEleve;
  uint32_t IdentMetaMatiere;
  uint32_t IdentPeriodeNotation;
  uint16_t Note;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetNoteExamen) == 18 && offsetof(TypeNetNoteExamen, Note) == 16);
MK_TYPEINFO_RECORD(TypeNetNoteExamen, MK_CHAMP(TypeNetNoteExamen, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetNoteExamen, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetNoteExamen, IdentMetaMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetNoteExamen, IdentPeriodeNotation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetNoteExamen, Note, &TypeInfo_Word));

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
