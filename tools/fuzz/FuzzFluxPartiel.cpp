// The partial transfer of a base stream (datacore/format-fichier-base.md):
// the fingerprint list a client sends (read by the sender), and the minimal
// stream the sender answers (from which the client rebuilds its base
// stream). The first input byte chooses: 0 the list alone, 1 the list then
// the sender's minimal stream made from it, 2 the client's rebuild from the
// minimal stream given.
#include <cstdint>
#include <memory>

#include "datacore/SqueletteNetFichier.h"
#include "datacore/UtilitairesSqueletteNetFichier.h"
#include "datacore/VlmFormattersViraMel.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/ExceptionNet.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"
#include "tools/fuzz/BaseScolaireFuzz.h"
#include "tools/fuzz/Fuzz.h"

namespace FuzzFluxPartiel {

// Small chunks, so that a stream of a few kilobytes has many.
constexpr int32_t kTailleBloc = 1024;

// A base stream with its formatter and skeleton.
struct TCopieFP {
  explicit TCopieFP(const std::vector<uint8_t>& AOctets)
      : Flux(AOctets),
        Formateur(TEncoding::UTF8(), true, &Flux, false, nullptr),
        Decoupeur(new TDecoupeurDonneesBrutesStandard(kTailleBloc)) {
    TVlmFormatterVLMMonoFichier net(&Formateur);
    Squelette = net.ConstruireSquelette(Decoupeur.get());
  }
  std::vector<uint8_t> Tete() const {
    const std::vector<uint8_t> octets = Flux.Bytes();
    const int64_t debut = Squelette->GetNombreElements() > 0 ? Squelette->GetElement(0).FDebut : 0;
    return std::vector<uint8_t>(octets.begin(), octets.begin() + debut);
  }
  TBytesStream Flux;
  TBinaryFormatter Formateur;
  IPtr<IDecoupeurDonneesBrutes> Decoupeur;
  std::unique_ptr<TSqueletteNetFichier> Squelette;
};

// The client's copy (a saved base) and the sender's stream (the same base
// with commands appended).
std::unique_ptr<TCopieFP> gClient;
std::unique_ptr<TCopieFP> gServeur;

void PreparerCopies() {
  if (!gClient) gClient = std::make_unique<TCopieFP>(BaseScolaireFuzz::OctetsBaseScolaire(false));
  if (!gServeur) gServeur = std::make_unique<TCopieFP>(BaseScolaireFuzz::OctetsBaseScolaire(true));
}

void LireEmpreintes(const std::vector<uint8_t>& AOctets, bool AFabriquer) {
  TBytesStream flux(AOctets);
  TBinaryFormatter lecteur(TEncoding::UTF8(), true, &flux, false, nullptr);
  uint32_t taille = 0;
  TypeTableauEmpreintesElementSquelette empreintes;
  TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(&lecteur, taille, empreintes);
  if (!AFabriquer) return;
  TBytesStream minimal;
  TBinaryFormatter cible(TEncoding::UTF8(), true, &minimal, false, nullptr);
  gServeur->Flux.SetPosition(0);
  TUtilitairesSqueletteNetFichier::FabriquerFluxMinimal(&cible, &gServeur->Formateur, gServeur->Tete(), {},
                                                        empreintes, *gServeur->Squelette);
}

void Reconstituer(const std::vector<uint8_t>& AMinimal) {
  std::vector<uint8_t> complet;
  gClient->Flux.SetPosition(0);
  TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(AMinimal, &gClient->Formateur, complet,
                                                           *gClient->Squelette);
}

}  // namespace FuzzFluxPartiel

namespace FuzzFluxPartiel {

void InitialiserCible() { PreparerCopies(); }

void EcrireGraines() {
  PreparerCopies();
  std::vector<uint8_t> empreintes;
  TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(*gClient->Squelette, empreintes);
  for (uint8_t mode : {0, 1}) {
    std::vector<uint8_t> graine{mode};
    graine.insert(graine.end(), empreintes.begin(), empreintes.end());
    Fuzz::EcrireGraine("empreintes-" + std::to_string(mode), graine);
  }
  // The sender's answer to that list.
  TBytesStream fluxListe(empreintes);
  TBinaryFormatter lecteur(TEncoding::UTF8(), true, &fluxListe, false, nullptr);
  uint32_t taille = 0;
  TypeTableauEmpreintesElementSquelette client;
  TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(&lecteur, taille, client);
  TBytesStream minimal;
  TBinaryFormatter cible(TEncoding::UTF8(), true, &minimal, false, nullptr);
  TUtilitairesSqueletteNetFichier::FabriquerFluxMinimal(&cible, &gServeur->Formateur, gServeur->Tete(), {}, client,
                                                        *gServeur->Squelette);
  std::vector<uint8_t> graine{2};
  const std::vector<uint8_t> octets = minimal.Bytes();
  graine.insert(graine.end(), octets.begin(), octets.end());
  Fuzz::EcrireGraine("flux-minimal", graine);
}

int TesterEntree(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 1) return 0;
  const std::vector<uint8_t> reste(AOctets + 1, AOctets + ATaille);
  switch (AOctets[0] % 3) {
    case 0:
    case 1:
      // A list that cannot be read is taken as no list: nothing is raised,
      // and the sender then answers with the whole stream.
      Fuzz::Tolerer({}, [&] { LireEmpreintes(reste, AOctets[0] % 3 == 1); });
      break;
    default:
      // "Problème d'intégrité du flux reconstitué".
      Fuzz::Tolerer({EExceptionLectureStream::StaticClass()}, [&] { Reconstituer(reste); });
      break;
  }
  return 0;
}

const Fuzz::TInscriptionCible kInscription{"flux_partiel", InitialiserCible, EcrireGraines, TesterEntree};

}  // namespace FuzzFluxPartiel
