#pragma once
// RC4 on a 16-byte key of the shared cryptographic provider. Every
// encipherment starts from the start of the key stream, so that one object
// deciphers whatever it enciphered earlier (the same operation both ways);
// callers hold one object per purpose. Failures raise EExceptionChiffrement;
// TryDechiffrer answers False instead. One thread at a time per cipher.
#include <cstdint>
#include <vector>

#include "foundation/CryptographieMS.h"
#include "platform/Classe.h"

class TChiffreurRC4 : public TObject {
  MK_CLASSE(TChiffreurRC4);

 public:
  explicit TChiffreurRC4(const TypeCleChiffrement& ACle);
  // The key is the MD5 digest of the text's UTF-8 bytes.
  explicit TChiffreurRC4(ChaineVue ACle);
  // A random key.
  TChiffreurRC4();
  TChiffreurRC4(const TChiffreurRC4&) = delete;
  TChiffreurRC4& operator=(const TChiffreurRC4&) = delete;
  ~TChiffreurRC4() override;

  // ATailleChiffre must equal ATailleAChiffrer; otherwise nothing is written
  // and the call raises. The buffers may be the same.
  void Chiffrer(const void* AAChiffrer, int32_t ATailleAChiffrer, int32_t ATailleChiffre, void* AChiffre);
  std::vector<uint8_t> Chiffrer(const void* AAChiffrer, int32_t ATailleAChiffrer);
  std::vector<uint8_t> Chiffrer(const std::vector<uint8_t>& AAChiffrer);
  // The text's UTF-8 bytes.
  std::vector<uint8_t> Chiffrer(ChaineVue AAChiffrer);

  bool TryDechiffrer(const void* ASource, void* ADestination, int32_t ATaille);
  std::vector<uint8_t> Dechiffrer(const void* ADechiffrer, int32_t ATaille);
  std::vector<uint8_t> Dechiffrer(const std::vector<uint8_t>& ADechiffrer);

  TypeCleChiffrement Cle() const;

 private:
  TCleCrypto* FCle = nullptr;
};
