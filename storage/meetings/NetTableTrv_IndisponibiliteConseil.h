#pragma once
// Stored form of the periods in which a class council cannot be held
// (INDISPONIBILITECONSEIL, in the base's single file), one format only. An
// unavailability refers to its class council (required) by IDENT; places
// are copied as they are. Layout: storage/meetings/format-conseils-rencontres.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/meetings/TableTrv_IndisponibiliteConseil.h"

class TNetBase;

// 16 bytes.
#define MK_CHAMPS_TypeNetIndisponibiliteConseil(CHAMP)    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)       \
  CHAMP(uint32_t, IdentConseil, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, PlaceDebut, &TypeInfo_Cardinal, Copie)  \
  CHAMP(uint32_t, PlaceFin, &TypeInfo_Cardinal, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetIndisponibiliteConseil, 16);

class TNetIndisponibiliteConseil
    : public TNetXiTrvType<TypeIndisponibiliteConseil, TypeNetIndisponibiliteConseil,
                           &TypeInfo_TypeNetIndisponibiliteConseil> {
  MK_CLASSE(TNetIndisponibiliteConseil);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetIndisponibiliteConseil& ANet, TypeIndisponibiliteConseil& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeIndisponibiliteConseil& AArticle, TypeNetIndisponibiliteConseil& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurIndisponibiliteConseil {
 public:
  // INDISPONIBILITECONSEIL in the single file, stored from 20.0.0.0 in the
  // integrated base and the grades product, in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
