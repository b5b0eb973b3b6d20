#pragma once
// Stored form of the class councils placed in the timetable (CONSEILDECLASSE,
// in the base's main file only), 24 packed bytes: the session and the course
// are required references; whether the council is an extract is not stored.
// Layouts and examples: storage/forecast/format-conseils-avis-communications.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "platform/DateHeure.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetConseilDeClasse {
  uint32_t Ident;
  uint32_t IdentSession;
  uint32_t IdentCours;
  TDateTime ClotureNotes;
  int32_t CouleurConseil;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetConseilDeClasse) == 24 && offsetof(TypeNetConseilDeClasse, ClotureNotes) == 12 &&
              offsetof(TypeNetConseilDeClasse, CouleurConseil) == 20);
MK_TYPEINFO_RECORD(TypeNetConseilDeClasse, MK_CHAMP(TypeNetConseilDeClasse, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetConseilDeClasse, IdentSession, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetConseilDeClasse, IdentCours, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetConseilDeClasse, ClotureNotes, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetConseilDeClasse, CouleurConseil, &TypeInfo_Integer));

class TNetConseilDeClasse
    : public TNetXiTrvType<TypeConseilDeClasse, TypeNetConseilDeClasse, &TypeInfo_TypeNetConseilDeClasse> {
  MK_CLASSE(TNetConseilDeClasse);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetConseilDeClasse& ANet, TypeConseilDeClasse& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeConseilDeClasse& AArticle, TypeNetConseilDeClasse& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurConseilDeClasse {
 public:
  // Registered in the base's main file, stored from 20.0.0.0 in the
  // integrated base and the grades product, in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
