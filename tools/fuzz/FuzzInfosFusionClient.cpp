// The merge counts of the grade-book import (TVlmInfosFusionClient,
// verification/import/format-infos-fusion.md), which come back over the link
// from the import service: read bare through Deserialiser, or as an object
// re-created from the class name the stream holds. The first input byte
// chooses the reading (bit 0: by class name), the form (bit 1: size-prefixed)
// and the formatter's raise flag (bit 2); the rest is the stream (by class
// name, only a stream naming this class is read). What reads
// is written again and read back: the same entries, and the same bytes when
// written once more.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/BinaryFormatter.h"
#include "foundation/FormatsSerialisation.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "tools/fuzz/Fuzz.h"
#include "verification/import/VlmInfosFusionClient.h"

namespace FuzzInfosFusionClient {

constexpr uint8_t kParNom = 1;
constexpr uint8_t kAvecTaille = 2;
constexpr uint8_t kLever = 4;

std::unique_ptr<TBinaryFormatter> Formateur(TStream& AFlux, uint8_t AMode) {
  const bool lever = (AMode & kLever) != 0;
  if ((AMode & kAvecTaille) != 0)
    return std::make_unique<TBinaryFormatterWithSize>(TEncoding::UTF8(), lever, &AFlux, false, nullptr);
  return std::make_unique<TBinaryFormatter>(TEncoding::UTF8(), lever, &AFlux, false, nullptr);
}

std::vector<uint8_t> Ecrire(TVlmInfosFusionClient& AInfos, uint8_t AMode) {
  TBytesStream flux;
  std::unique_ptr<TBinaryFormatter> formateur = Formateur(flux, AMode | kLever);
  if ((AMode & kParNom) != 0)
    formateur->WriteObject(static_cast<TObject*>(&AInfos), TFSComplet::Classe());
  else
    AInfos.Serialiser(formateur.get(), TFSComplet::Classe());
  return flux.Bytes();
}

// Reads AOctets in AMode; nil when they name another class.
std::unique_ptr<TVlmInfosFusionClient> Lire(const std::vector<uint8_t>& AOctets, uint8_t AMode) {
  TBytesStream flux(AOctets);
  std::unique_ptr<TBinaryFormatter> formateur = Formateur(flux, AMode);
  if ((AMode & kParNom) == 0) {
    auto infos = std::make_unique<TVlmInfosFusionClient>();
    infos->Deserialiser(formateur.get(), TFSComplet::Classe());
    return infos;
  }
  std::unique_ptr<TObject> objet(formateur->ReadObject(TFSComplet::Classe()));
  if (auto* infos = dynamic_cast<TVlmInfosFusionClient*>(objet.get())) {
    objet.release();
    return std::unique_ptr<TVlmInfosFusionClient>(infos);
  }
  return nullptr;
}

// Whether the stream begins with this class's name, in any case.
bool NommeLaClasse(const std::vector<uint8_t>& AOctets) {
  TBytesStream flux(AOctets);
  TBinaryFormatter formateur(TEncoding::UTF8(), false, &flux, false, nullptr);
  Chaine nom;
  if (formateur.ReadString(nom) < 0) return false;
  for (Char& c : nom)
    if (c >= u'a' && c <= u'z') c = static_cast<Char>(c - u'a' + u'A');
  return nom == u"TVLMINFOSFUSIONCLIENT";
}

void Graine(const std::string& ANom, TVlmInfosFusionClient& AInfos) {
  for (uint8_t mode = 0; mode < 8; ++mode) {
    std::vector<uint8_t> graine{mode};
    const std::vector<uint8_t> octets = Ecrire(AInfos, mode);
    graine.insert(graine.end(), octets.begin(), octets.end());
    Fuzz::EcrireGraine(ANom + "-" + std::to_string(mode), graine);
  }
}

}  // namespace FuzzInfosFusionClient

namespace FuzzInfosFusionClient {

void InitialiserCible() { DeclarerVlmInfosFusionClient(); }

void EcrireGraines() {
  TVlmInfosFusionClient vide;
  Graine("vide", vide);
  TVlmInfosFusionClient deux;
  deux.SetInfos(u"TXiEleve", {260, 4, 7, 1});
  deux.SetInfos(u"TXiDevoir", {3, 1, 2, 0});
  Graine("deux", deux);
  TVlmInfosFusionClient accents;
  accents.SetInfos(u"TXiAppréciation", {-1, 0, 0, INT32_MIN});
  accents.SetInfos(u"", {INT32_MAX, 0, 0, 0});
  Graine("accents", accents);
}

int TesterEntree(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 1) return 0;
  const uint8_t mode = AOctets[0] & 7;
  const std::vector<uint8_t> octets(AOctets + 1, AOctets + ATaille);
  std::unique_ptr<TVlmInfosFusionClient> infos;
  // By class name, only the streams that name this class: the bodies of the
  // program's other classes are the binary formatter's target.
  if ((mode & kParNom) != 0 && !NommeLaClasse(octets)) return 0;
  // A cut or forged form is EReadError; a name of another case that the
  // registry does not know is the plain meta-information error.
  Fuzz::Tolerer({EReadError::StaticClass(), Exception::StaticClass()}, [&] { infos = Lire(octets, mode); });
  if (!infos) return 0;

  const std::vector<uint8_t> ecrits = Ecrire(*infos, mode);
  std::unique_ptr<TVlmInfosFusionClient> relus;
  Fuzz::Tolerer({}, [&] { relus = Lire(ecrits, mode | kLever); });
  if (!relus || relus->GetListe() != infos->GetListe())
    Fuzz::Signaler("the merge counts written and read back differ from those read");
  if (Ecrire(*relus, mode) != ecrits) Fuzz::Signaler("the merge counts read back are written otherwise");
  return 0;
}

const Fuzz::TInscriptionCible kInscription{"infos_fusion_client", InitialiserCible, EcrireGraines, TesterEntree};

}  // namespace FuzzInfosFusionClient
