#pragma once
// Stored form of the times of the slots of council sessions (HORAIRESESSION,
// in the base's main file): the session, a place of its day, whether the
// time starts or ends the slot, the time and its two display flags (screen,
// printer). One record, written field by field, with the session as its
// ident (required).
// Layouts and examples: storage/timetable/format-calendrier.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/meetings/TableTrv_HoraireSession.h"

class TNetBase;

// 23 bytes.
#define MK_CHAMPS_TypeNetHoraireSession(CHAMP)                                   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                              \
  CHAMP(uint32_t, IdentSession, &TypeInfo_Cardinal, Main)                        \
  CHAMP(uint32_t, PlaceDansJour, &TypeInfo_Cardinal, Copie)                      \
  CHAMP(TypePositionPlage, PositionPlage, &TypeInfo_TypePositionPlage, Ecriture) \
  CHAMP(TDateTime, Horaire, &TypeInfo_TDateTime, Copie)                          \
  CHAMP(TypeAffichageHeureSession, AffichageHeure, &TypeInfo_TypeAffichageHeureSession, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetHoraireSession, 23);

class TNetHoraireSession
    : public TNetXiTrvType<TypeHoraireSession, TypeNetHoraireSession, &TypeInfo_TypeNetHoraireSession> {
  MK_CLASSE(TNetHoraireSession);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  // The session through the council sessions' idents, required; a position
  // beyond its enumeration reads as the start, reported.
  void ConvertirDepuisNet(const TypeNetHoraireSession& ANet, TypeHoraireSession& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeHoraireSession& AArticle, TypeNetHoraireSession& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurHoraireSession {
 public:
  // HORAIRESESSION, in the main file, stored from 20.0.0.0 in the integrated
  // base and the grades product, and in every base of the other products.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
