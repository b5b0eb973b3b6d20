#pragma once
// Stored form of the periods in which a participant of a council session is
// not available (INDISPONIBILITEPARTICIPANTCONSEIL, in the base's single
// file). The current record is written field by field; the timetable
// product below 20 kept its own kinds of participant (council presidents
// and other participants in tables of its own, now staff rows made by the
// converters of the messages' tables), read only. A participant that cannot
// be found is reported and left 0, the row still loaded.
// Layouts: storage/meetings/format-conseils-rencontres.md. Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/meetings/TableTrv_IndisponibiliteParticipantConseil.h"

class TNetBase;

// The kinds of participant of the timetable product below 20.
enum class TypeGenreParticipantConseilQELAvantTarvik : uint8_t {
  pcProfesseurQELAvantTarvik,
  pcPresidentQELAvantTarvik,
  pcEleveQELAvantTarvik,
  pcParentDEleveQELAvantTarvik,
  pcAutreQELAvantTarvik,
};

// Current record, 21 bytes.
#define MK_CHAMPS_TypeNetIndisponibiliteParticipantConseil(CHAMP)                     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                   \
  CHAMP(uint32_t, IdentSession, &TypeInfo_Cardinal, Main)                             \
  CHAMP(uint32_t, PlaceDebut, &TypeInfo_Cardinal, Copie)                              \
  CHAMP(uint32_t, PlaceFin, &TypeInfo_Cardinal, Copie)                                \
  CHAMP(uint8_t, GenreParticipant, &TypeInfo_Byte, Main) /* TypeParticipantConseil */ \
  CHAMP(uint32_t, IdentParticipant, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetIndisponibiliteParticipantConseil, 21);

// Timetable product below 20, 21 bytes: the same fields, the kind being a
// TypeGenreParticipantConseilQELAvantTarvik.
#define MK_CHAMPS_TypeNetIndisponibiliteParticipantConseilQELAvantTarvik(CHAMP)                          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                       \
  CHAMP(uint32_t, IdentSession, &TypeInfo_Cardinal, Main)                                                \
  CHAMP(uint32_t, PlaceDebut, &TypeInfo_Cardinal, Main)                                                  \
  CHAMP(uint32_t, PlaceFin, &TypeInfo_Cardinal, Main)                                                    \
  CHAMP(uint8_t, GenreParticipant, &TypeInfo_Byte, Main) /* TypeGenreParticipantConseilQELAvantTarvik */ \
  CHAMP(uint32_t, IdentParticipant, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetIndisponibiliteParticipantConseilQELAvantTarvik, 21);

namespace NetTableTrv_IndisponibiliteParticipantConseil {
// The names under which the messages' tables register the converters that
// made staff rows of the timetable product's council presidents and other
// participants.
inline constexpr char16_t cConvertisseurPresidentConseil[] = u"C_Cvt_PresidentConseilQELAvantTarvik";
inline constexpr char16_t cConvertisseurAutreParticipantConseil[] = u"C_Cvt_AutreParticipantConseilQELAvantTarvik";
}  // namespace NetTableTrv_IndisponibiliteParticipantConseil

// The session is required; the participant is required in the table of its
// kind; a kind above PC_Personnel is reported, the participant left 0.
class TNetIndisponibiliteParticipantConseil
    : public TNetXiTrvType<TypeIndisponibiliteParticipantConseil, TypeNetIndisponibiliteParticipantConseil,
                           &TypeInfo_TypeNetIndisponibiliteParticipantConseil> {
  MK_CLASSE(TNetIndisponibiliteParticipantConseil);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetIndisponibiliteParticipantConseil& ANet,
                          TypeIndisponibiliteParticipantConseil& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeIndisponibiliteParticipantConseil& AArticle,
                        TypeNetIndisponibiliteParticipantConseil& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

class TNetIndisponibiliteParticipantConseilQELAvantTarvik
    : public TNetXiTrvTypeAncien<TypeIndisponibiliteParticipantConseil,
                                 TypeNetIndisponibiliteParticipantConseilQELAvantTarvik,
                                 &TypeInfo_TypeNetIndisponibiliteParticipantConseilQELAvantTarvik> {
  MK_CLASSE(TNetIndisponibiliteParticipantConseilQELAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetIndisponibiliteParticipantConseilQELAvantTarvik& ANet,
                          TypeIndisponibiliteParticipantConseil& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurIndisponibiliteParticipantConseil {
 public:
  // INDISPONIBILITEPARTICIPANTCONSEIL in the single file, stored from
  // 20.0.0.0 in the integrated base and the grades product, in every
  // version of the others; the timetable product below 20 reads its older
  // record.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
