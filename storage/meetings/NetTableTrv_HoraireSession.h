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
#include "tables/meetings/TableTrv_HoraireSession.h"

class TNetBase;

#pragma pack(push, 1)
// 23 bytes.
struct TypeNetHoraireSession {
  uint32_t Ident;
  uint32_t IdentSession;
  uint32_t PlaceDansJour;
  TypePositionPlage PositionPlage;
  TDateTime Horaire;
  TypeAffichageHeureSession AffichageHeure;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetHoraireSession) == 23 && offsetof(TypeNetHoraireSession, PositionPlage) == 12 &&
              offsetof(TypeNetHoraireSession, Horaire) == 13 && offsetof(TypeNetHoraireSession, AffichageHeure) == 21);
MK_TYPEINFO_RECORD(TypeNetHoraireSession, MK_CHAMP(TypeNetHoraireSession, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetHoraireSession, IdentSession, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetHoraireSession, PlaceDansJour, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetHoraireSession, PositionPlage, &TypeInfo_TypePositionPlage),
                   MK_CHAMP(TypeNetHoraireSession, Horaire, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetHoraireSession, AffichageHeure, &TypeInfo_TypeAffichageHeureSession));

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
