#pragma once
// AES-128 on the shared cryptographic provider, in CBC (1) or ECB (2) mode,
// with two padding regimes:
//  - standard: Chiffrer adds PKCS #5 padding, so the output is
//    TailleAvecPadding = (size OR 15) + 1 bytes; Dechiffrer checks and removes
//    it. Each call starts again from the initialisation vector.
//  - "maison": the caller pads to a multiple of 16 (TailleAvecPaddingMaison);
//    ChiffrerPaddingMaison / DechiffrerPaddingMaison work in place, add
//    nothing and carry the CBC chaining over to the next call.
// Failures raise EExceptionChiffrement; TryDechiffrer answers False instead.
// One thread at a time per cipher. The key is wiped when the cipher goes.
#include <array>
#include <cstdint>
#include <vector>

#include "foundation/CryptographieMS.h"
#include "platform/Classe.h"

using TypeVecteurInitialisation = std::array<uint8_t, 16>;

class TChiffreurAES128 : public TObject {
  MK_CLASSE(TChiffreurAES128);

 public:
  static constexpr uint32_t ModeCBC = 1;
  static constexpr uint32_t ModeECB = 2;

  TChiffreurAES128(const TypeCleChiffrement& ACle, uint32_t AMode);
  // The key is the MD5 digest of the text's UTF-8 bytes.
  TChiffreurAES128(ChaineVue ACle, uint32_t AMode);
  // A random key.
  explicit TChiffreurAES128(uint32_t AMode);
  TChiffreurAES128(const TChiffreurAES128&) = delete;
  TChiffreurAES128& operator=(const TChiffreurAES128&) = delete;
  ~TChiffreurAES128() override;

  // 16 random bytes from the cryptographic generator.
  static TypeVecteurInitialisation GenererVecteurInitialisation();
  static int32_t TailleAvecPadding(int32_t ATailleSansPadding);
  static int32_t TailleAvecPaddingMaison(int32_t ATaille);

  // ATailleChiffre must be TailleAvecPadding(ATailleAChiffrer); otherwise
  // nothing is written and the call raises. The buffers may be the same.
  void Chiffrer(const void* AAChiffrer, int32_t ATailleAChiffrer, int32_t ATailleChiffre, void* AChiffre);
  std::vector<uint8_t> Chiffrer(const void* AAChiffrer, int32_t ATailleAChiffrer);
  std::vector<uint8_t> Chiffrer(const std::vector<uint8_t>& AAChiffrer);
  // The text's UTF-8 bytes.
  std::vector<uint8_t> Chiffrer(ChaineVue AAChiffrer);

  // Copies ATailleBuffers bytes into ADechiffre and deciphers them there;
  // ATailleDechiffre receives the clear size (0 on failure). A wrong key or
  // damaged data answers False.
  bool TryDechiffrer(const void* ADechiffrer, void* ADechiffre, int32_t& ATailleDechiffre, int32_t ATailleBuffers);
  std::vector<uint8_t> Dechiffrer(const void* ADechiffrer, int32_t ATaille);
  std::vector<uint8_t> Dechiffrer(const std::vector<uint8_t>& ADechiffrer);

  // In place; ATailleDonnees must be a multiple of 16.
  void ChiffrerPaddingMaison(void* ADonnees, int32_t ATailleDonnees);
  void DechiffrerPaddingMaison(void* ADonnees, int32_t ATailleDonnees);

  TypeCleChiffrement Cle() const;
  uint32_t Mode() const;
  TypeVecteurInitialisation VecteurInitialisation() const;
  void SetVecteurInitialisation(const TypeVecteurInitialisation& AVecteur);

 private:
  void AffecterMode(uint32_t AMode);
  void TraiterPaddingMaison(bool AChiffrer, void* ADonnees, int32_t ATailleDonnees);

  TCleCrypto* FCle = nullptr;
};
