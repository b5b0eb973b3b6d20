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
#include "storage/common/ChampsStockes.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"

class TNetBase;

#define MK_CHAMPS_TypeNetConseilDeClasse(CHAMP)              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)          \
  CHAMP(uint32_t, IdentSession, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint32_t, IdentCours, &TypeInfo_Cardinal, Main)      \
  CHAMP(TDateTime, ClotureNotes, &TypeInfo_TDateTime, Copie) \
  CHAMP(int32_t, CouleurConseil, &TypeInfo_Integer, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetConseilDeClasse, 24);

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
