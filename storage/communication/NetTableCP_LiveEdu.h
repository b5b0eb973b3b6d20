#pragma once
// Stored form of the LiveEdu accounts in the layer common to the products:
// one format, written field by field (storage/communication/format-modeles-mail-liveedu.md),
// converted by the users base's own routines so that every base stores an
// account alike; the scrambled password is copied as its 28 bytes, never
// unscrambled, and Synchronise is not stored (False when read).
// Main thread only.
#include <cstdint>

#include "datacore/NetXiCommunProduits.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/communication/GestionNetTableLiveEdu.h"

// 45 bytes as stored (each text counts 4).
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetLiveEdu) == 45);

class TNetLiveEduCP : public TNetXiCommunProduitsType<TypeLiveEdu, TypeNetLiveEdu, &TypeInfo_TypeNetLiveEdu> {
  MK_CLASSE(TNetLiveEduCP);

 public:
  using TNetXiCommunProduitsType::TNetXiCommunProduitsType;
  void ConvertirDepuisNet(const TypeNetLiveEdu& ANet, TypeLiveEdu& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeLiveEdu& AArticle, TypeNetLiveEdu& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};
