// The frames of the link to the main server, as a connection's reception
// takes them off its queue (link/format-trame.md): the frame header, the
// zlib stream of a plain frame, the cipher block of an enciphered one, the
// message inside. The first input byte chooses the reception (bit 0: the
// channel enciphered, under a fixed key text) and how the bytes arrive
// (bits 1 to 7: chunks of that many bytes plus one, 0 for all at once);
// the frames are taken off one by one, as the reading loop does.
#include <algorithm>
#include <cstdint>
#include <new>
#include <string>

#include "link/BufferDynamique.h"
#include "link/ChiffreurClientServeur.h"
#include "link/ReceptionMessages.h"
#include "link/TrameReseau.h"
#include "tools/fuzz/Fuzz.h"

namespace FuzzTrames {

const char16_t* const kTexteCle = u"clé de la liaison";

TypeParametresChiffrement Reception(bool AChiffree) {
  TypeParametresChiffrement parametres;
  if (AChiffree) {
    parametres.Mode = ModeChiffrementChiffre;
    parametres.TexteCle = kTexteCle;
  }
  return parametres;
}

// A frame of the message (code, payload), enciphered or not.
TypeOctets Trame(uint32_t ACode, const std::string& AParametre, bool AChiffree) {
  TypeInfosEchange infos;
  infos.IdentConnexion = 0x01020304;
  infos.Genre = GE_Unique;
  TypeOctets trame;
  if (!TrameReseau::ConstruireTrameMessage(infos, ACode, AParametre.data(), static_cast<uint32_t>(AParametre.size()), 0,
                                           trame))
    Fuzz::Signaler("trame de graine non construite");
  return ChiffrementTrame::PreparerTrameEmission(trame, Reception(AChiffree));
}

void Graine(const std::string& ANom, uint8_t AOptions, const TypeOctets& AOctets) {
  Fuzz::Octets graine{AOptions};
  graine.insert(graine.end(), AOctets.begin(), AOctets.end());
  Fuzz::EcrireGraine(ANom, graine);
}

}  // namespace FuzzTrames

namespace FuzzTrames {

void InitialiserCible() {}

void EcrireGraines() {
  for (const bool chiffree : {false, true}) {
    const uint8_t reception = chiffree ? 1 : 0;
    const std::string suffixe = chiffree ? "-chiffree" : "";
    Graine("maintien" + suffixe, reception, Trame(0, "", chiffree));
    Graine("message" + suffixe, reception, Trame(0x70003, std::string(40, 'a') + "payload", chiffree));
    // Two frames in one arrival, then the same in chunks of 5 bytes.
    TypeOctets deux = Trame(0x10001, "un", chiffree);
    const TypeOctets second = Trame(0x10002, "deux", chiffree);
    deux.insert(deux.end(), second.begin(), second.end());
    Graine("deux" + suffixe, reception, deux);
    Graine("morceaux" + suffixe, static_cast<uint8_t>(reception | (4 << 1)), deux);
  }
}

int TesterEntree(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 1) return 0;
  const TypeParametresChiffrement reception = Reception((AOctets[0] & 1) != 0);
  const size_t morceau = (AOctets[0] >> 1) == 0 ? ATaille : static_cast<size_t>(AOctets[0] >> 1) + 1;
  const TypeParametresReception parametres;
  // The queue is counted; this input holds its only count.
  struct TFile {
    TBufferDynamique* File = new TBufferDynamique();
    ~TFile() { File->ReleaseRef(); }
  } garde;
  TBufferDynamique& file = *garde.File;
  size_t position = 1;
  bool rompue = false;
  while (!rompue && position < ATaille) {
    const size_t taille = std::min(morceau, ATaille - position);
    file.Put(AOctets + position, static_cast<int32_t>(taille));
    position += taille;
    for (;;) {
      TypeMessageOrdre message;
      Chaine rapport;
      TypeResultatDecodage resultat = RDT_Attente;
      // The decoder refuses bad bytes with its result and report; nothing
      // it raises is documented but running out of memory.
      Fuzz::Tolerer({}, [&] {
        try {
          resultat = ReceptionMessages::DecoderTrame(file, reception, parametres, message, rapport);
        } catch (const std::bad_alloc&) {
          resultat = RDT_Erreur;
        }
      });
      if (resultat == RDT_Attente) break;
      if (resultat == RDT_Erreur) {
        if (file.GetSize() != 0) Fuzz::Signaler("file non vidée après une erreur de décodage");
        if (rapport.empty()) Fuzz::Signaler("erreur de décodage sans rapport");
        rompue = true;
        break;
      }
      if (resultat == RDT_Message && message.Parametre.size() > static_cast<size_t>(TailleMaxTrame))
        Fuzz::Signaler("message au-delà de la plus grande trame");
    }
  }
  return 0;
}

const Fuzz::TInscriptionCible kInscription{"trames", InitialiserCible, EcrireGraines, TesterEntree};

}  // namespace FuzzTrames
