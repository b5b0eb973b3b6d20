#pragma once
// Every encoding of the web exchange, mirrored byte for byte by the browser
// client's scripts (see format-cryptage-internet.md):
//  - the frames in which parameters, answers and order numbers travel: a
//    32-character digest of (clear text + key text), the clear text's length
//    on 10 digits, then the body (AES, hexadecimal or shifted characters);
//  - the web-service frame (lower-case digest, Base64 body);
//  - the cipher of document paths (5-digit length, hexadecimal AES);
//  - random filling and interleaving, drawn from the cryptographic generator.
// Texts are UTF-16; digests and ciphers work on their UTF-8 bytes, lengths
// and the character shift on their 16-bit units.
//
// A digest that does not match raises EExceptionChiffrement ("Échec de
// l'opération de chiffrement"); the "Try" decoders answer the empty text
// instead. So does a length field beyond what the body holds (or below
// zero), in every form, the URL form's included: the length is checked
// against the bytes present before anything is sized by it. Other faults (a length that is no number, a body that is not
// hexadecimal or Base64) raise EConvertError, which the "Try" decoders pass
// on. Any thread; the cipher objects given to the web-service and URL forms
// are used by one thread at a time.
#include <cstdint>

#include "foundation/ClasseFinalisable.h"
#include "platform/Texte.h"

class TChiffreurAES128;

// The alphabet of random texts, keys and challenges.
inline constexpr char16_t cAlphabetAleatoireInternet[] =
    u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

class TCryptageInternet : public TClasseNonInstanciable {
  MK_CLASSE(TCryptageInternet);

 public:
  // ANombre characters drawn uniformly from the 62-character alphabet.
  static Chaine GenererAleas(int32_t ANombre);
  // Random characters (upper- and lower-case letters and digits without
  // look-alikes) appended until the length is a multiple of 16.
  static Chaine CompleterAvecTexteAleatoire(const Chaine& ATexte);
  // Each character followed by a random character of the alphabet.
  static Chaine AjouterTexteAleatoire(ChaineVue ATexte);
  // The second character of each pair: the browser puts the random one
  // first. A last unpaired character is dropped.
  static Chaine EnleverTexteAleatoire(ChaineVue ATexte);

  static Chaine CodageStringToHexadecimal(ChaineVue ATexte);
  // EConvertError for a text that is not hexadecimal (either case).
  static Chaine CodageHexadecimalToString(ChaineVue ATexte);

  // AES form: digest(T + K), length, hexadecimal AES-128-ECB of UTF-8(T)
  // zero-filled to a multiple of 16 bytes, under the MD5 of K.
  static Chaine FluxCrypteString(ChaineVue ATexte, ChaineVue ACle);
  static Chaine FluxDecrypteString(ChaineVue ATexte, ChaineVue ACle);
  static Chaine TryFluxDecrypteString(ChaineVue ATexte, ChaineVue ACle);

  // Hexadecimal form: digest(T + K), length, hexadecimal of UTF-8 of T
  // completed with random characters to a multiple of 16 characters.
  static Chaine FluxStringToHexadecimal(ChaineVue ATexte, ChaineVue ACle);
  static Chaine FluxHexadecimalToString(ChaineVue ATexte, ChaineVue ACle);
  static Chaine TryFluxHexadecimalToString(ChaineVue ATexte, ChaineVue ACle);

  // Light form: digest(T + K), length, T with its units raised by 1 and 2 in
  // turn (first +1, second +2, ...), modulo 2^16.
  static Chaine FluxServeurVersClientLeger(ChaineVue ATexte, ChaineVue ACle);
  // Reads as many units after the header as the length says and ignores what
  // follows; a length beyond the text is a cipher failure.
  static Chaine FluxClientLegerVersServeur(ChaineVue ATexte, ChaineVue ACle);
  static Chaine TryFluxClientLegerVersServeur(ChaineVue ATexte, ChaineVue ACle);

  // Web-service form: lower-case digest(T), length, Base64 of AES(UTF-8(T)
  // zero-filled) under ACipher (ECB).
  static Chaine FluxCrypteStringWebService(ChaineVue ATexte, TChiffreurAES128& AChiffreur);
  static Chaine FluxDecrypteStringWebService(ChaineVue ATexte, TChiffreurAES128& AChiffreur);
  static Chaine TryFluxDecrypteStringWebService(ChaineVue ATexte, TChiffreurAES128& AChiffreur);

  // URL form: length on 5 digits, hexadecimal of AES(UTF-8(T) zero-filled)
  // under AChiffreur; no digest, but a length beyond the body is the cipher
  // failure. A text of 100,000 characters or more does
  // not fit the length field and raises EConvertError.
  static Chaine ChiffrementURL(ChaineVue ATexte, TChiffreurAES128& AChiffreur);
  static Chaine DechiffrementURL(ChaineVue ATexte, TChiffreurAES128& AChiffreur);

  // The identity of an iCalendar link: the reverse of ChiffrerIdentiteICal,
  // under the same key.
  // A text that is not 32 characters raises Exception "Erreur de
  // déchiffrement ICAL"; one that is not hexadecimal, or whose clear text is
  // not two numbers, raises EConvertError.
  static void DecrypterParametreICal(ChaineVue ATexte, uint32_t& ANumero, uint8_t& AGenre);
};

// The forms by number.
enum TypeGenreCryptageInternet : int32_t {
  GenreCryptage_AES = 1,
  GenreCryptage_Hexadecimal = 2,
  GenreCryptage_Leger = 3,
};

// Form 1 appends "__" and completes to 16 characters before enciphering,
// form 3 appends "__" after the encoded text, any other number leaves the
// text unchanged; AAvecAleatoire interleaves random characters first.
Chaine CrypterSelonGenreCryptage(ChaineVue ATexte, ChaineVue ACle, bool AAvecAleatoire, int32_t AGenre);
// The "Try" decoders; form 1 only for a text longer than 42 characters whose
// body is a multiple of 16, any other text passing unchanged. A bad digest,
// and also a frame that does not read (no length, a body that is not
// hexadecimal: bytes from the network), give the empty text.
// AAvecAleatoire removes the interleaving last.
Chaine DecrypterSelonGenreCryptage(ChaineVue ATexte, ChaineVue ACle, bool AAvecAleatoire, int32_t AGenre);
// Form 1 where only a whole frame will do (a proof of the challenge, the
// order numbers of an authenticated session): the empty text for a text
// that is not a frame of the AES form (a short or clear value included),
// for a bad digest and for a frame that does not read.
Chaine DecrypterTrameAESComplete(ChaineVue ATexte, ChaineVue ACle);
// The web-service form of a text from outside (an ENT partner's
// identifier): its clear text, or the empty text for a bad digest and for
// a frame that does not read at all (empty, shorter than its header, a
// length that is no number, a body that is not Base64).
Chaine DecrypterTrameWebService(ChaineVue ATexte, TChiffreurAES128& AChiffreur);

namespace CryptageInternet {

// The parameters of desktop gadgets: T + "__", completed to 16 characters,
// interleaved (random character second), in the AES form under ACle.
Chaine CrypterParametre(ChaineVue ATexte, ChaineVue ACle);
// The reverse: the empty text for a text of the wrong length, one that does
// not decode, or one without "__".
Chaine DecrypterParametre(ChaineVue ATexte, ChaineVue ACle);

}  // namespace CryptageInternet

// Each character followed by the next character of the key, the key
// repeating; an empty key leaves the text unchanged.
Chaine MelangerAvecCle(ChaineVue ATexte, ChaineVue ACle);
// The reverse, checking the key: odd positions are the data; even positions
// complete AClef up to ALongueurCle characters, then each must equal the
// key's character of rank (position / 2) modulo its length (0 standing for
// the last). False at the first mismatch.
bool DemelerEtVerifierCle(ChaineVue ATexte, int32_t ALongueurCle, Chaine& ADonnees, Chaine& AClef);

// ANumero on 14 digits and AGenre on 2, as one AES block under the server's
// iCalendar key (CleIdentiteICal.h), in 32 hexadecimal characters: the
// "icalsecurise" parameter of the calendar link of a teacher's (AGenre
// HttpRessource_Enseignant) or a pupil's (HttpRessource_Eleve) timetable.
Chaine ChiffrerIdentiteICal(uint32_t ANumero, uint8_t AGenre);
