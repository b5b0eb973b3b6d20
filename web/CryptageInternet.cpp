#include "web/CryptageInternet.h"

#include <array>
#include <string>
#include <vector>

#include "foundation/ChiffreurAES128.h"
#include "foundation/Codage.h"
#include "foundation/Cryptage.h"
#include "foundation/CryptographieMS.h"
#include "foundation/Hachage.h"
#include "platform/Base64.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "web/CleIdentiteICal.h"
#include "web/RessourcesWeb.h"

MK_DEFINIR_CLASSE(TCryptageInternet, TClasseNonInstanciable, nullptr)

namespace {

constexpr size_t kTailleEmpreinte = 32;
constexpr size_t kTailleLongueur = 10;
constexpr size_t kTailleEntete = kTailleEmpreinte + kTailleLongueur;
constexpr size_t kTailleLongueurURL = 5;
constexpr char16_t kFinTexte[] = u"__";


[[noreturn]] void LeverEchecEmpreinte() { throw EExceptionChiffrement(0u, Chaine()); }

Chaine Empreinte(ChaineVue ATexte) { return Hachage::MD5EnHexa(Hachage::MD5Chaine(ATexte)); }

// The text and the key are hashed end to end, without making their
// concatenation (an answer runs to hundreds of kilobytes).
Chaine EmpreinteAvecCle(ChaineVue ATexte, ChaineVue ACle) {
  return Hachage::MD5EnHexa(Hachage::MD5Chaines(ATexte, ACle));
}

Chaine Longueur(size_t ALongueur, size_t ATaille) {
  return Format(u"%.*d", {static_cast<int>(ATaille), static_cast<long long>(ALongueur)});
}

// The UTF-8 bytes of the text, zero-filled to a multiple of 16 bytes.
std::string OctetsCompletes(ChaineVue ATexte) {
  std::string octets = VersUtf8(ATexte);
  octets.resize((octets.size() + 15) / 16 * 16, '\0');
  return octets;
}

void Chiffrer(TChiffreurAES128& AChiffreur, std::string& AOctets) {
  AChiffreur.ChiffrerPaddingMaison(AOctets.data(), static_cast<int32_t>(AOctets.size()));
}

void Dechiffrer(TChiffreurAES128& AChiffreur, std::string& AOctets) {
  AChiffreur.DechiffrerPaddingMaison(AOctets.data(), static_cast<int32_t>(AOctets.size()));
}

Chaine EnHexa(const std::string& AOctets) {
  return Cryptage::BinaireEnHexa(AOctets.data(), static_cast<int32_t>(AOctets.size()));
}

// Either case; an odd length (which leaves a digit over) or a bad digit
// raises EConvertError.
std::string DepuisHexa(ChaineVue AHexa) {
  std::string octets(AHexa.size() / 2, '\0');
  Cryptage::HexaEnBinaire(UpperCase(AHexa), octets.data(), static_cast<int32_t>(octets.size()));
  return octets;
}

// The first ALongueur units of the deciphered bytes' text. The length comes
// from the frame, that is from the network: one the bytes cannot hold (a
// byte gives at most one unit) is refused before anything is sized by it,
// as the cipher failure a wrong frame gives, so that a few hundred bytes
// cannot ask for gigabytes.
Chaine TexteDeLongueur(const std::string& AOctets, int64_t ALongueur) {
  if (ALongueur < 0 || static_cast<uint64_t>(ALongueur) > AOctets.size()) LeverEchecEmpreinte();
  Chaine texte = DepuisUtf8(AOctets);
  if (static_cast<uint64_t>(ALongueur) > texte.size()) LeverEchecEmpreinte();
  texte.resize(static_cast<size_t>(ALongueur));
  return texte;
}

// The three parts of a frame. The length field must read as a number; a
// text shorter than its header reads as far as it goes.
struct TTrame {
  ChaineVue Empreinte;
  int64_t Longueur = 0;
  ChaineVue Corps;
};

TTrame LireTrame(ChaineVue ATexte) {
  TTrame trame;
  trame.Empreinte = ATexte.substr(0, kTailleEmpreinte);
  const ChaineVue longueur = ATexte.size() > kTailleEmpreinte ? ATexte.substr(kTailleEmpreinte, kTailleLongueur)
                                                               : ChaineVue();
  trame.Longueur = StrToInt64(longueur);
  if (ATexte.size() > kTailleEntete) trame.Corps = ATexte.substr(kTailleEntete);
  return trame;
}

void VerifierEmpreinte(ChaineVue ARecue, ChaineVue ACalculee) {
  if (!SameText(ARecue, ACalculee)) LeverEchecEmpreinte();
}

Chaine AvantFinTexte(ChaineVue ATexte) {
  const size_t position = ATexte.find(kFinTexte);
  if (position == ChaineVue::npos) return Chaine();
  return Chaine(ATexte.substr(0, position));
}

bool EstTrameAESComplete(ChaineVue ATexte) {
  return ATexte.size() > kTailleEntete && (ATexte.size() - kTailleEntete) % 16 == 0;
}

template <class TDecodeur>
Chaine EssayerDecoder(TDecodeur ADecodeur) {
  try {
    return ADecodeur();
  } catch (const EExceptionChiffrement&) {
    // A text that does not decode under this key: the "Try" decoders answer
    // the empty text, which the callers treat as a refused value.
    return Chaine();
  }
}

// Frames that come from the network: one that does not even read (no
// length, a body that is not hexadecimal or Base64) is refused like one
// under a wrong key, by the empty text, rather than failing the request
// that carried it.
template <class TDecodeur>
Chaine DecoderOuVide(TDecodeur ADecodeur) {
  try {
    return ADecodeur();
  } catch (const EConvertError&) {
    return Chaine();
  }
}

}  // namespace

// ------------------------------------------------------------ random texts

Chaine TCryptageInternet::GenererAleas(int32_t ANombre) {
  return TCustomCodage::GetRandomStringDAlphabet(cAlphabetAleatoireInternet, ANombre);
}

Chaine TCryptageInternet::CompleterAvecTexteAleatoire(const Chaine& ATexte) {
  const size_t reste = ATexte.size() % 16;
  if (reste == 0) return ATexte;
  return ATexte + TCustomCodage::GetRandomString(static_cast<int32_t>(16 - reste), false, true, true);
}

Chaine TCryptageInternet::AjouterTexteAleatoire(ChaineVue ATexte) {
  const Chaine aleas = GenererAleas(static_cast<int32_t>(ATexte.size()));
  Chaine resultat;
  resultat.reserve(ATexte.size() * 2);
  for (size_t i = 0; i < ATexte.size(); ++i) {
    resultat += ATexte[i];
    resultat += aleas[i];
  }
  return resultat;
}

Chaine TCryptageInternet::EnleverTexteAleatoire(ChaineVue ATexte) {
  Chaine resultat;
  resultat.reserve(ATexte.size() / 2);
  for (size_t i = 1; i < ATexte.size(); i += 2) resultat += ATexte[i];
  return resultat;
}

Chaine TCryptageInternet::CodageStringToHexadecimal(ChaineVue ATexte) { return EnHexa(VersUtf8(ATexte)); }

Chaine TCryptageInternet::CodageHexadecimalToString(ChaineVue ATexte) { return DepuisUtf8(DepuisHexa(ATexte)); }

// ---------------------------------------------------------------- AES form

Chaine TCryptageInternet::FluxCrypteString(ChaineVue ATexte, ChaineVue ACle) {
  std::string octets = OctetsCompletes(ATexte);
  TChiffreurAES128 chiffreur(ACle, TChiffreurAES128::ModeECB);
  Chiffrer(chiffreur, octets);
  return EmpreinteAvecCle(ATexte, ACle) + Longueur(ATexte.size(), kTailleLongueur) + EnHexa(octets);
}

Chaine TCryptageInternet::FluxDecrypteString(ChaineVue ATexte, ChaineVue ACle) {
  const TTrame trame = LireTrame(ATexte);
  std::string octets = DepuisHexa(trame.Corps);
  TChiffreurAES128 chiffreur(ACle, TChiffreurAES128::ModeECB);
  Dechiffrer(chiffreur, octets);
  Chaine texte = TexteDeLongueur(octets, trame.Longueur);
  VerifierEmpreinte(trame.Empreinte, EmpreinteAvecCle(texte, ACle));
  return texte;
}

Chaine TCryptageInternet::TryFluxDecrypteString(ChaineVue ATexte, ChaineVue ACle) {
  return EssayerDecoder([&] { return FluxDecrypteString(ATexte, ACle); });
}

// -------------------------------------------------------- hexadecimal form

Chaine TCryptageInternet::FluxStringToHexadecimal(ChaineVue ATexte, ChaineVue ACle) {
  return EmpreinteAvecCle(ATexte, ACle) + Longueur(ATexte.size(), kTailleLongueur) +
         CodageStringToHexadecimal(CompleterAvecTexteAleatoire(Chaine(ATexte)));
}

Chaine TCryptageInternet::FluxHexadecimalToString(ChaineVue ATexte, ChaineVue ACle) {
  const TTrame trame = LireTrame(ATexte);
  Chaine texte = TexteDeLongueur(DepuisHexa(trame.Corps), trame.Longueur);
  VerifierEmpreinte(trame.Empreinte, EmpreinteAvecCle(texte, ACle));
  return texte;
}

Chaine TCryptageInternet::TryFluxHexadecimalToString(ChaineVue ATexte, ChaineVue ACle) {
  return EssayerDecoder([&] { return FluxHexadecimalToString(ATexte, ACle); });
}

// -------------------------------------------------------------- light form

namespace {

// The light form of the text followed by ASuite, made in one piece: the
// header, then the shifted units written in place, then ASuite.
Chaine FluxLegerSuivi(ChaineVue ATexte, ChaineVue ACle, ChaineVue ASuite) {
  const Chaine empreinte = EmpreinteAvecCle(ATexte, ACle);
  const Chaine longueur = Longueur(ATexte.size(), kTailleLongueur);
  Chaine resultat;
  resultat.reserve(empreinte.size() + longueur.size() + ATexte.size() + ASuite.size());
  resultat += empreinte;
  resultat += longueur;
  const size_t debut = resultat.size();
  resultat.resize(debut + ATexte.size());
  Char* decale = resultat.data() + debut;
  for (size_t i = 0; i < ATexte.size(); ++i) decale[i] = static_cast<Char>(ATexte[i] + 1 + (i & 1));
  resultat += ASuite;
  return resultat;
}

}  // namespace

Chaine TCryptageInternet::FluxServeurVersClientLeger(ChaineVue ATexte, ChaineVue ACle) {
  return FluxLegerSuivi(ATexte, ACle, ChaineVue());
}

Chaine TCryptageInternet::FluxClientLegerVersServeur(ChaineVue ATexte, ChaineVue ACle) {
  const TTrame trame = LireTrame(ATexte);
  if (trame.Longueur < 0 || static_cast<uint64_t>(trame.Longueur) > trame.Corps.size()) LeverEchecEmpreinte();
  Chaine texte;
  texte.reserve(static_cast<size_t>(trame.Longueur));
  for (size_t i = 0; i < static_cast<size_t>(trame.Longueur); ++i)
    texte += static_cast<char16_t>(trame.Corps[i] - (i % 2 == 0 ? 1 : 2));
  VerifierEmpreinte(trame.Empreinte, EmpreinteAvecCle(texte, ACle));
  return texte;
}

Chaine TCryptageInternet::TryFluxClientLegerVersServeur(ChaineVue ATexte, ChaineVue ACle) {
  return EssayerDecoder([&] { return FluxClientLegerVersServeur(ATexte, ACle); });
}

// -------------------------------------------------------- web-service form

Chaine TCryptageInternet::FluxCrypteStringWebService(ChaineVue ATexte, TChiffreurAES128& AChiffreur) {
  std::string octets = OctetsCompletes(ATexte);
  Chiffrer(AChiffreur, octets);
  return LowerCase(Empreinte(ATexte)) + Longueur(ATexte.size(), kTailleLongueur) +
         DepuisUtf8(EncoderBase64(octets));
}

Chaine TCryptageInternet::FluxDecrypteStringWebService(ChaineVue ATexte, TChiffreurAES128& AChiffreur) {
  const TTrame trame = LireTrame(ATexte);
  std::string octets;
  if (!TryDecoderBase64(VersUtf8(trame.Corps), octets))
    throw EConvertError(LoadResString(rsWebBase64Incorrect));
  Dechiffrer(AChiffreur, octets);
  Chaine texte = TexteDeLongueur(octets, trame.Longueur);
  VerifierEmpreinte(trame.Empreinte, Empreinte(texte));
  return texte;
}

Chaine TCryptageInternet::TryFluxDecrypteStringWebService(ChaineVue ATexte, TChiffreurAES128& AChiffreur) {
  return EssayerDecoder([&] { return FluxDecrypteStringWebService(ATexte, AChiffreur); });
}

// ---------------------------------------------------------------- URL form

Chaine TCryptageInternet::ChiffrementURL(ChaineVue ATexte, TChiffreurAES128& AChiffreur) {
  if (ATexte.size() >= 100000) throw EConvertError(LoadResString(rsWebCheminTropLong));
  std::string octets = OctetsCompletes(ATexte);
  Chiffrer(AChiffreur, octets);
  return Longueur(ATexte.size(), kTailleLongueurURL) + EnHexa(octets);
}

Chaine TCryptageInternet::DechiffrementURL(ChaineVue ATexte, TChiffreurAES128& AChiffreur) {
  const int64_t longueur = StrToInt64(ATexte.substr(0, kTailleLongueurURL));
  std::string octets = DepuisHexa(ATexte.size() > kTailleLongueurURL ? ATexte.substr(kTailleLongueurURL) : ChaineVue());
  Dechiffrer(AChiffreur, octets);
  return TexteDeLongueur(octets, longueur);
}

// --------------------------------------------------------- iCalendar links

void TCryptageInternet::DecrypterParametreICal(ChaineVue ATexte, uint32_t& ANumero, uint8_t& AGenre) {
  if (ATexte.size() != 32) throw Exception(LoadResString(rsWebErreurDechiffrementICal));
  std::string octets = DepuisHexa(ATexte);
  TChiffreurAES128 chiffreur(CleIdentiteICal::Cle(), TChiffreurAES128::ModeECB);
  Dechiffrer(chiffreur, octets);
  const Chaine clair = DepuisUtf8(octets);
  const int64_t numero = StrToInt64(ChaineVue(clair).substr(0, 14));
  const int64_t genre = StrToInt64(ChaineVue(clair).substr(14));
  if (numero < 0 || numero > UINT32_MAX || genre < 0 || genre > UINT8_MAX)
    throw EConvertError(LoadResString(rsWebErreurDechiffrementICal));
  ANumero = static_cast<uint32_t>(numero);
  AGenre = static_cast<uint8_t>(genre);
}

Chaine ChiffrerIdentiteICal(uint32_t ANumero, uint8_t AGenre) {
  std::string octets = VersUtf8(Format(u"%0:.14d%1:.2d", {static_cast<long long>(ANumero), static_cast<long long>(AGenre)}));
  TChiffreurAES128 chiffreur(CleIdentiteICal::Cle(), TChiffreurAES128::ModeECB);
  Chiffrer(chiffreur, octets);
  return EnHexa(octets);
}

// ------------------------------------------------------------ forms by number

Chaine CrypterSelonGenreCryptage(ChaineVue ATexte, ChaineVue ACle, bool AAvecAleatoire, int32_t AGenre) {
  // The text is read where it stands unless it is interleaved: the light
  // form of an answer is made without a copy of it.
  const Chaine entrelace = AAvecAleatoire ? TCryptageInternet::AjouterTexteAleatoire(ATexte) : Chaine();
  const ChaineVue texte = AAvecAleatoire ? ChaineVue(entrelace) : ATexte;
  switch (AGenre) {
    case GenreCryptage_AES: {
      Chaine termine(texte);
      termine += kFinTexte;
      return TCryptageInternet::FluxCrypteString(TCryptageInternet::CompleterAvecTexteAleatoire(termine), ACle);
    }
    case GenreCryptage_Hexadecimal:
      return TCryptageInternet::FluxStringToHexadecimal(texte, ACle);
    case GenreCryptage_Leger:
      return FluxLegerSuivi(texte, ACle, kFinTexte);
    default:
      return Chaine(texte);
  }
}

namespace {

Chaine DecoderSelonGenreCryptage(ChaineVue ATexte, ChaineVue ACle, int32_t AGenre) {
  switch (AGenre) {
    case GenreCryptage_AES:
      // A short value in clear (an order number before any key) passes.
      return EstTrameAESComplete(ATexte) ? TCryptageInternet::TryFluxDecrypteString(ATexte, ACle) : Chaine(ATexte);
    case GenreCryptage_Hexadecimal:
      return TCryptageInternet::TryFluxHexadecimalToString(ATexte, ACle);
    case GenreCryptage_Leger:
      return TCryptageInternet::TryFluxClientLegerVersServeur(ATexte, ACle);
    default:
      return Chaine(ATexte);
  }
}

}  // namespace

Chaine DecrypterSelonGenreCryptage(ChaineVue ATexte, ChaineVue ACle, bool AAvecAleatoire, int32_t AGenre) {
  // Order numbers and parameters: the session answers a frame that does
  // not read with its error code.
  const Chaine texte = DecoderOuVide([&] { return DecoderSelonGenreCryptage(ATexte, ACle, AGenre); });
  return AAvecAleatoire ? TCryptageInternet::EnleverTexteAleatoire(texte) : texte;
}

Chaine DecrypterTrameAESComplete(ChaineVue ATexte, ChaineVue ACle) {
  if (!EstTrameAESComplete(ATexte)) return Chaine();
  return DecrypterSelonGenreCryptage(ATexte, ACle, false, GenreCryptage_AES);
}

Chaine DecrypterTrameWebService(ChaineVue ATexte, TChiffreurAES128& AChiffreur) {
  return DecoderOuVide([&] { return TCryptageInternet::TryFluxDecrypteStringWebService(ATexte, AChiffreur); });
}

// ------------------------------------------------------- gadget parameters

namespace CryptageInternet {

Chaine CrypterParametre(ChaineVue ATexte, ChaineVue ACle) {
  Chaine texte(ATexte);
  texte += kFinTexte;
  return TCryptageInternet::FluxCrypteString(
      TCryptageInternet::AjouterTexteAleatoire(TCryptageInternet::CompleterAvecTexteAleatoire(texte)), ACle);
}

Chaine DecrypterParametre(ChaineVue ATexte, ChaineVue ACle) {
  if (!EstTrameAESComplete(ATexte)) return Chaine();
  Chaine entrelace;
  try {
    entrelace = TCryptageInternet::FluxDecrypteString(ATexte, ACle);
  } catch (const Exception&) {
    // A parameter that does not decode (damaged, forged, or under another
    // key) stands for no parameter: the gadget asks for a new one.
    return Chaine();
  }
  Chaine texte;
  texte.reserve(entrelace.size() / 2);
  for (size_t i = 0; i < entrelace.size(); i += 2) texte += entrelace[i];
  return AvantFinTexte(texte);
}

}  // namespace CryptageInternet

// ----------------------------------------------------------- mixing with a key

Chaine MelangerAvecCle(ChaineVue ATexte, ChaineVue ACle) {
  if (ACle.empty()) return Chaine(ATexte);
  Chaine resultat;
  resultat.reserve(ATexte.size() * 2);
  for (size_t i = 0; i < ATexte.size(); ++i) {
    resultat += ATexte[i];
    resultat += ACle[i % ACle.size()];
  }
  return resultat;
}

bool DemelerEtVerifierCle(ChaineVue ATexte, int32_t ALongueurCle, Chaine& ADonnees, Chaine& AClef) {
  ADonnees.clear();
  const size_t longueurCle = ALongueurCle > 0 ? static_cast<size_t>(ALongueurCle) : 0;
  for (size_t i = 0; i < ATexte.size(); ++i) {
    const size_t position = i + 1;
    if (position % 2 == 1) {
      ADonnees += ATexte[i];
      continue;
    }
    if (AClef.size() < longueurCle) {
      AClef += ATexte[i];
      continue;
    }
    if (AClef.empty()) return false;
    size_t rang = (position / 2) % AClef.size();
    if (rang == 0) rang = AClef.size();
    if (ATexte[i] != AClef[rang - 1]) return false;
  }
  return true;
}
