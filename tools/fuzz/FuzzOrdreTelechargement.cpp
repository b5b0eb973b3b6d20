// The external-file download order of the link (link/format-ordre-
// telechargement-fichier-externe.md): the request as the main server reads
// it back and, above all, the reply the main server sends (the piece of the
// file as a stream, and the report), each in the form the link uses for it
// (request form, reply form). The first input byte chooses the part.
#include <cstdint>

#include "foundation/BinaryFormatter.h"
#include "foundation/FormatsSerialisation.h"
#include "link/OrdreTelechargementFichierExterne.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "tools/fuzz/Fuzz.h"

namespace FuzzOrdreTelechargement {

template <class F>
void Graine(const std::string& ANom, uint8_t APartie, F AEcrire) {
  TBytesStream flux;
  TBinaryFormatter formateur(TEncoding::UTF8(), true, &flux, false, nullptr);
  AEcrire(formateur);
  std::vector<uint8_t> graine{APartie};
  const std::vector<uint8_t> octets = flux.Bytes();
  graine.insert(graine.end(), octets.begin(), octets.end());
  Fuzz::EcrireGraine(ANom, graine);
}

}  // namespace FuzzOrdreTelechargement

namespace FuzzOrdreTelechargement {

void InitialiserCible() {}

void EcrireGraines() {
  TOrdreTelechargementFichierExterne ordre;
  ordre.RangBase = 2;
  ordre.NumeroFichierExterne = 0x104;
  ordre.GuidSession = u"{0F8E3B2A-1C4D-4E5F-8A9B-0C1D2E3F4A5B}";
  ordre.Position = 65536;
  ordre.TailleDemandee = 65536;
  Graine("requete", 0, [&](TBinaryFormatter& f) { ordre.EcrireRequete(&f, TFSModeRequete::Classe()); });
  ordre.Donnees = std::make_unique<TFluxSerialisable>();
  const uint8_t piece[] = {'a', 'b', 0, 0xFF};
  ordre.Donnees->Write(piece, sizeof piece);
  ordre.CompteRendu = CRFEX_FichierDesynchroniseBase;
  Graine("reponse", 1, [&](TBinaryFormatter& f) { ordre.EcrireReponse(&f, TFSModeReponse::Classe()); });
  ordre.Donnees = std::make_unique<TFluxSerialisable>();
  Graine("reponse-vide", 1, [&](TBinaryFormatter& f) { ordre.EcrireReponse(&f, TFSModeReponse::Classe()); });
}

int TesterEntree(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 1) return 0;
  TBytesStream flux(std::vector<uint8_t>(AOctets + 1, AOctets + ATaille));
  TBinaryFormatter formateur(TEncoding::UTF8(), true, &flux, false, nullptr);
  TOrdreTelechargementFichierExterne ordre;
  // A short stream or an unknown report is EReadError; an object of a
  // class nobody declared is the registry's own refusal (Exception).
  if (AOctets[0] & 1)
    Fuzz::Tolerer({EReadError::StaticClass(), Exception::StaticClass()},
                  [&] { ordre.LireReponse(&formateur, TFSModeReponse::Classe()); });
  else
    Fuzz::Tolerer({EReadError::StaticClass(), Exception::StaticClass()},
                  [&] { ordre.LireRequete(&formateur, TFSModeRequete::Classe()); });
  return 0;
}

const Fuzz::TInscriptionCible kInscription{"ordre_telechargement", InitialiserCible, EcrireGraines, TesterEntree};

}  // namespace FuzzOrdreTelechargement
