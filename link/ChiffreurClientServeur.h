#pragma once
// The cipher of the link (format-chiffrement.md): a plain buffer becomes a
// self-checking block (a fresh initialisation vector, the MD5 of the
// plaintext, the two sizes, then AES-128-CBC of the plaintext with standard
// padding), under a key that is the MD5 of the UTF-8 bytes of a key text.
// The same cipher enciphers whole frames once the connection's channels are
// switched to mode 2, and the identification and authentication requests of
// the login (ChallengeIdentification.h).
//
// Key texts, keys and cipher settings are secrets: nothing here writes them
// to a trace, a journal or a message, and the key texts built from
// credentials are wiped once the key is made. A cipher is built for one
// frame or one request and freed afterwards; one thread at a time.
#include <cstdint>
#include <memory>

#include "foundation/ChaineCourte.h"
#include "link/OctetsReseau.h"
#include "platform/Classe.h"
#include "platform/Texte.h"

class TChiffreurAES128;
struct TypeLoginCrypte;
struct TypeMotDePasseCrypte;

// The delimiters of the key texts built from credentials, chosen once for
// both ends of the link: a login and its companion (the extended login, or
// the login's password) are joined by the inner delimiter; the whole text,
// and the two pairs of the four-credential text, by the outer one:
//   outer login inner loginEtendu outer
//   outer login inner motDePasse outer loginEtendu inner motDePasseEtendu outer
// Control characters, which no login or password typed by a person holds.
inline constexpr char16_t cDelimiteurCleExterieur = u'\x1E';
inline constexpr char16_t cDelimiteurCleInterieur = u'\x1F';

// Channel modes of a connection.
inline constexpr uint8_t ModeChiffrementClair = 1;
inline constexpr uint8_t ModeChiffrementChiffre = 2;

// The cipher settings of one channel (emission or reception) of a
// connection. Both channels start plain with an empty key, and go back to
// that when the connection ends; the data client switches both after a
// successful authentication. Never traced.
struct TypeParametresChiffrement {
  uint8_t Mode = ModeChiffrementClair;
  TypeChaineCourte60 TexteCle;
};

class TChiffreurClientServeur : public TObject {
  MK_CLASSE(TChiffreurClientServeur);

 public:
  // Bytes before the ciphertext: vector, digest, total size, plain size.
  static constexpr int32_t TailleEnteteBloc = 40;

  explicit TChiffreurClientServeur(ChaineVue ATexteCle);
  // The key text of the identification request.
  TChiffreurClientServeur(const TypeLoginCrypte& ALogin, const TypeLoginCrypte& ALoginEtendu);
  // The key text of the authentication request.
  TChiffreurClientServeur(const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasse,
                          const TypeLoginCrypte& ALoginEtendu, const TypeMotDePasseCrypte& AMotDePasseEtendu);
  TChiffreurClientServeur(const TChiffreurClientServeur&) = delete;
  TChiffreurClientServeur& operator=(const TChiffreurClientServeur&) = delete;
  ~TChiffreurClientServeur() override;

  // 16 x (n div 16 + 1) + 40. Raises EExceptionChiffrement for a negative
  // size or one whose block would not fit in 32 bits.
  static int32_t TailleApresChiffrement(int32_t ATailleClair);
  // The plain size stored in a block, once the block is at least 40 bytes,
  // equals its stored total size and equals TailleApresChiffrement of its
  // stored plain size; otherwise raises EExceptionChiffrement (code 0).
  static int32_t TailleApresDechiffrement(const void* ABloc, int32_t ATailleBloc);

  // Fills a block of exactly TailleApresChiffrement(ATailleClair) bytes (else
  // raises EExceptionChiffrement), with a new vector each time.
  void Chiffrer(const void* AClair, int32_t ATailleClair, void* ABloc, int32_t ATailleBloc);
  TypeOctets Chiffrer(const void* AClair, int32_t ATailleClair);
  // True, and the plaintext in AClair, only when the block deciphers, its
  // padding is sound, the size is right and the digest matches; false
  // otherwise, AClair untouched. Raises EExceptionChiffrement only for
  // inconsistent sizes (ATailleClair not the block's plain size included).
  bool TryDechiffrer(const void* ABloc, int32_t ATailleBloc, void* AClair, int32_t ATailleClair);
  // TryDechiffrer raising EExceptionChiffrement instead of answering false.
  void Dechiffrer(const void* ABloc, int32_t ATailleBloc, void* AClair, int32_t ATailleClair);
  // The whole block: its plain size is read from it.
  bool TryDechiffrer(const void* ABloc, int32_t ATailleBloc, TypeOctets& AClair);

 private:
  void CreerChiffreur(Chaine& ATexteCle);

  std::unique_ptr<TChiffreurAES128> FChiffreur;
};

namespace ChiffrementTrame {

// The frame to send on a channel: in mode 2, a new frame (Version 1, Format
// 2, Taille) whose block enciphers the whole plain frame, header included,
// under the channel's key text; in any other mode the plain frame itself.
// Raises EExceptionChiffrement when enciphering fails or the block would
// exceed the largest frame.
TypeOctets PreparerTrameEmission(TypeOctets ATrameClaire, const TypeParametresChiffrement& AParametres);

// The plain frame carried by the block of a received frame of format 2
// (ABloc: the frame's data). False when the block fails its checks (wrong
// key, damage, digest); raises EExceptionChiffrement when its sizes are
// inconsistent. The caller decides what a channel that is not in mode 2
// does with such a frame.
bool DechiffrerTrame(const uint8_t* ABloc, int32_t ATailleBloc, const TypeParametresChiffrement& AParametres,
                     TypeOctets& ATrameClaire);

}  // namespace ChiffrementTrame
