#pragma once
// TParametresIdentite: the signature and stamp images of the establishment
// (stored group "PID"): the head's signature, the deputy's signature and the
// stamp. The block owns its three images.
//
// The block declares the object value and stream classes for reading.
// Each setter takes a copy of the image given (an empty image empties the
// setting) and records it, saved in the bitmap file format inside a
// serialisable stream, as operation 15, 16 or 17; ExecuterOperation loads
// the image back (format-operations-examens-statistiques.md). The images are
// not announced before a change, so a transaction rollback does not restore
// them. Owned by the school base object; main thread only.
#include <cstdint>

#include "foundation/ParametresBase.h"

class TBitmap;

class TParametresIdentite : public TParametresBase {
  MK_CLASSE(TParametresIdentite);

 public:
  static constexpr uint32_t cOperationBitmapSignature = 15;
  static constexpr uint32_t cOperationBitmapSignatureAdj = 16;
  static constexpr uint32_t cOperationBitmapCachet = 17;

  // Three empty images.
  TParametresIdentite();
  ~TParametresIdentite() override;

  // Three new empty images, without recording.
  void Initialiser() override;
  // Operations 15 to 17: the stream under the empty name, when present, is
  // loaded as the new image (nothing happens without it); a value that is
  // not a stream, or a stream that is not an image, raises and changes
  // nothing. Other numbers are ignored.
  void ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

  void SetBitmapSignature(const TBitmap& AImage);
  void SetBitmapSignatureAdj(const TBitmap& AImage);
  void SetBitmapCachet(const TBitmap& AImage);

  const TBitmap& GetBitmapSignature() const { return *FBitmapSignature; }
  const TBitmap& GetBitmapSignatureAdj() const { return *FBitmapSignatureAdj; }
  const TBitmap& GetBitmapCachet() const { return *FBitmapCachet; }

 private:
  void ChangerImage(TBitmap*& AChamp, const TBitmap& AImage, uint32_t AOperation);

  TBitmap* FBitmapSignature;
  TBitmap* FBitmapSignatureAdj;
  TBitmap* FBitmapCachet;
};
