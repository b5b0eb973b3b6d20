#pragma once
// Stored form of the unavailabilities of the participants of a parents'
// meeting session (DISPONIBILITERENCONTRE, in the base's main file from
// 20.0.0.0 in the integrated base and the grades product, in every version
// of the timetable product): the session, the participant by its kind, and
// 45 words of 32 unavailable slots.
// Layout: storage/meetings/format-cours-disponibilites.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/meetings/TableTrv_DisponibiliteRencontre.h"

class TNetBase;

// 193 bytes.
#define MK_CHAMPS_TypeNetDisponibiliteRencontre(CHAMP)                         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                            \
  CHAMP(uint32_t, IdentSessionRencontre, &TypeInfo_Cardinal, Main)             \
  CHAMP(uint32_t, IdentElement, &TypeInfo_Cardinal, Main)                      \
  CHAMP(TypeGenreRencontre, GenreElement, &TypeInfo_TypeGenreRencontre, Copie) \
  CHAMP(TypeIndisponibiliteRencontre, Indisponibilites, &TypeInfo_TypeIndisponibiliteRencontre, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetDisponibiliteRencontre, 193);

// The session and the participant are required; a participant of no kind
// or of a kind beyond the meetings is left 0 with the error
// "ElementDuGenreRencontre référencé inexistante" (the kind itself is kept,
// both ways). The slots are copied byte for byte.
class TNetDisponibiliteRencontre : public TNetXiTrvType<TypeDisponibiliteRencontre, TypeNetDisponibiliteRencontre,
                                                        &TypeInfo_TypeNetDisponibiliteRencontre> {
  MK_CLASSE(TNetDisponibiliteRencontre);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetDisponibiliteRencontre& ANet, TypeDisponibiliteRencontre& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeDisponibiliteRencontre& AArticle, TypeNetDisponibiliteRencontre& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurDisponibiliteRencontre {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
