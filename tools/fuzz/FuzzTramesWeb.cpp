// The frames of the web exchange (web/format-cryptage-internet.md) as the
// browser's form fields and paths bring them: the AES, hexadecimal, light,
// web-service and URL readers, the decoder by form number (order numbers,
// parameters), the whole AES frame of an authenticated session, the gadget
// parameters and the calendar identities. The first input byte chooses the
// reader (and, for the decoder by number, the form and the interleaving);
// the rest is the text, in UTF-8, under fixed keys.
//
// Besides the documented refusals, a reader that answers more units than
// the frame has is a finding (the length field is the sender's word), and
// so is a text that the whole-frame decoder takes without a whole frame.
#include <cstdint>
#include <string>

#include "foundation/ChiffreurAES128.h"
#include "foundation/CryptographieMS.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "tools/fuzz/Fuzz.h"
#include "web/CleIdentiteICal.h"
#include "web/CryptageInternet.h"

namespace FuzzTramesWeb {

const char16_t* const kCle = u"Xy12Ab34Cd56Ef78";
const char16_t* const kMotDePasseService = u"mot de passe du service";

enum TypeLecteur : uint8_t {
  Lecteur_AES,
  Lecteur_Hexadecimal,
  Lecteur_Leger,
  Lecteur_ServiceWeb,
  Lecteur_URL,
  Lecteur_ParNumero,
  Lecteur_TrameComplete,
  Lecteur_ParametreGadget,
  Lecteur_ICal,
  Lecteur_Nombre
};

// The decoder by number: bits 4-5 of the first byte give the form (0 for
// none), bit 6 the interleaving.
uint8_t OptionsParNumero(int32_t AGenre, bool AAleatoire) {
  return static_cast<uint8_t>(Lecteur_ParNumero | (AGenre << 4) | (AAleatoire ? 0x40 : 0));
}

void Graine(const std::string& ANom, uint8_t ALecteur, const Chaine& ATrame) {
  Fuzz::Octets graine{ALecteur};
  const std::string octets = VersUtf8(ATrame);
  graine.insert(graine.end(), octets.begin(), octets.end());
  Fuzz::EcrireGraine(ANom, graine);
}

void DefinirCleICal() {
  TypeCleChiffrement cle{};
  for (size_t i = 0; i < cle.size(); ++i) cle[i] = static_cast<uint8_t>(i * 17 + 3);
  CleIdentiteICal::Definir(cle);
}

}  // namespace FuzzTramesWeb

namespace FuzzTramesWeb {

void InitialiserCible() { DefinirCleICal(); }

void EcrireGraines() {
  DefinirCleICal();
  TChiffreurAES128 service(kMotDePasseService, TChiffreurAES128::ModeECB);
  TChiffreurAES128 url(kCle, TChiffreurAES128::ModeECB);
  const Chaine xml = u"<FonctionParametres><Espace G=\"1\"/><Texte>été \U0001F600</Texte></FonctionParametres>";
  Graine("aes", Lecteur_AES, TCryptageInternet::FluxCrypteString(xml, kCle));
  Graine("aes-vide", Lecteur_AES, TCryptageInternet::FluxCrypteString(u"", kCle));
  Graine("hexadecimal", Lecteur_Hexadecimal, TCryptageInternet::FluxStringToHexadecimal(xml, kCle));
  Graine("leger", Lecteur_Leger, TCryptageInternet::FluxServeurVersClientLeger(xml, kCle) + u"__");
  Graine("service-web", Lecteur_ServiceWeb, TCryptageInternet::FluxCrypteStringWebService(xml, service));
  Graine("url", Lecteur_URL, TCryptageInternet::ChiffrementURL(u"docjoint/2/", url));
  for (const int32_t genre : {GenreCryptage_AES, GenreCryptage_Hexadecimal, GenreCryptage_Leger}) {
    for (const bool aleatoire : {false, true}) {
      Graine("par-numero-" + std::to_string(genre) + (aleatoire ? "-entrelace" : ""),
             OptionsParNumero(genre, aleatoire), CrypterSelonGenreCryptage(u"12__", kCle, aleatoire, genre));
    }
  }
  Graine("numero-ordre-en-clair", OptionsParNumero(GenreCryptage_AES, false), u"3");
  Graine("trame-complete", Lecteur_TrameComplete, CrypterSelonGenreCryptage(u"7", kCle, false, GenreCryptage_AES));
  Graine("parametre-gadget", Lecteur_ParametreGadget, CryptageInternet::CrypterParametre(u"Eleve=12", kCle));
  Graine("ical", Lecteur_ICal, ChiffrerIdentiteICal(4012, 3));
}

int TesterEntree(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 1) return 0;
  const uint8_t options = AOctets[0];
  const Chaine trame = DepuisUtf8(std::string_view(reinterpret_cast<const char*>(AOctets + 1), ATaille - 1));
  Chaine clair;
  // A frame that does not read raises EConvertError, one under another key
  // or whose length the body cannot hold EExceptionChiffrement; the "Try"
  // decoders and the decoders by number answer the empty text instead.
  const auto lire = [&](auto ALecteur) {
    Fuzz::Tolerer({EExceptionChiffrement::StaticClass(), EConvertError::StaticClass()}, [&] { clair = ALecteur(); });
  };
  switch ((options & 0x0F) % Lecteur_Nombre) {
    case Lecteur_AES:
      lire([&] { return TCryptageInternet::FluxDecrypteString(trame, kCle); });
      break;
    case Lecteur_Hexadecimal:
      lire([&] { return TCryptageInternet::FluxHexadecimalToString(trame, kCle); });
      break;
    case Lecteur_Leger:
      lire([&] { return TCryptageInternet::FluxClientLegerVersServeur(trame, kCle); });
      break;
    case Lecteur_ServiceWeb: {
      TChiffreurAES128 service(kMotDePasseService, TChiffreurAES128::ModeECB);
      lire([&] { return TCryptageInternet::FluxDecrypteStringWebService(trame, service); });
      break;
    }
    case Lecteur_URL: {
      TChiffreurAES128 url(kCle, TChiffreurAES128::ModeECB);
      lire([&] { return TCryptageInternet::DechiffrementURL(trame, url); });
      break;
    }
    case Lecteur_ParNumero:
      Fuzz::Tolerer({}, [&] {
        clair = DecrypterSelonGenreCryptage(trame, kCle, (options & 0x40) != 0, (options >> 4) & 3);
      });
      break;
    case Lecteur_TrameComplete:
      Fuzz::Tolerer({}, [&] { clair = DecrypterTrameAESComplete(trame, kCle); });
      // Where only a whole frame proves anything (a challenge, the order
      // numbers of an authenticated session), a clear or short text must
      // not pass as it passes the decoder by number.
      if (!clair.empty() && (trame.size() <= 42 || (trame.size() - 42) % 16 != 0))
        Fuzz::Signaler("texte accepté sans trame AES entière");
      break;
    case Lecteur_ParametreGadget:
      Fuzz::Tolerer({}, [&] { clair = CryptageInternet::DecrypterParametre(trame, kCle); });
      break;
    case Lecteur_ICal: {
      uint32_t numero = 0;
      uint8_t genre = 0;
      // A text of the wrong size is the plain Exception of its message.
      Fuzz::Tolerer({Exception::StaticClass(), EConvertError::StaticClass()},
                    [&] { TCryptageInternet::DecrypterParametreICal(trame, numero, genre); });
      break;
    }
  }
  if (clair.size() > trame.size()) Fuzz::Signaler("texte déchiffré plus long que la trame");
  return 0;
}

const Fuzz::TInscriptionCible kInscription{"trames_web", InitialiserCible, EcrireGraines, TesterEntree};

}  // namespace FuzzTramesWeb
