// The product's network formatter over a base stream, without a base (as
// the link uses it): the version and the headers, each section in turn, the
// change commands (objects named by their alias or class), then the
// skeleton of the stream and the filtered copy of its elements
// (datacore/format-fichier-base.md). The first input byte chooses the pass.
#include <cstdint>
#include <memory>

#include "datacore/SqueletteNetFichier.h"
#include "datacore/VlmFormattersViraMel.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/ExceptionNet.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "tools/fuzz/BaseScolaireFuzz.h"
#include "tools/fuzz/Fuzz.h"

namespace FuzzFormateurReseau {

// A short or malformed stream is EReadError, or the EExceptionNet family
// ("Erreur chargement", "Différence de taille ..."); an unknown class named
// by a command the plain meta-information error; an enumeration out of
// range ERangeError.
const std::initializer_list<TClass> kErreursDocumentees = {EReadError::StaticClass(), ERangeError::StaticClass(),
                                                           EExceptionNet::StaticClass(), Exception::StaticClass()};

void LireSections(TBinaryFormatter& ASource) {
  TVlmFormatterVLMMonoFichier net(&ASource);
  TypeVersion version;
  TypeProduitMorvaneKelsa produit;
  net.LireVersion(version, produit);
  IPtr<IResultat> erreur;
  net.LireEntete(erreur);
  while (net.EstDonneeSuivante()) {
    TObject* donnee = nullptr;
    net.LireNetDonnee(donnee, erreur);
  }
  while (net.EstCommandeSuivante()) {
    TObject* commande = nullptr;
    net.LireCommande(commande, erreur);
    delete commande;
  }
}

void CopierSquelette(TBinaryFormatter& ASource) {
  TVlmFormatterVLMMonoFichier net(&ASource);
  const IPtr<IDecoupeurDonneesBrutes> decoupeur(new TDecoupeurDonneesBrutesStandard(1024));
  std::unique_ptr<TSqueletteNetFichier> squelette = net.ConstruireSquelette(decoupeur.get());
  TBytesStream copie;
  TBinaryFormatter cible(TEncoding::UTF8(), true, &copie, false, nullptr);
  TVlmFormatterVLMMonoFichier copieur(&ASource);
  copieur.CopierElements(*squelette, &cible,
                         TypeGenresElementSquelette{GES_EnteteNetFichier, GES_EnteteNetBase, GES_ParametresBase,
                                                    GES_NetDonnee, GES_Commandes},
                         {u"PARAMETRES"});
}

}  // namespace FuzzFormateurReseau

namespace FuzzFormateurReseau {

void InitialiserCible() {}

void EcrireGraines() {
  for (bool commandes : {false, true}) {
    std::vector<uint8_t> base = BaseScolaireFuzz::OctetsBaseScolaire(commandes);
    for (uint8_t passe : {0, 1}) {
      std::vector<uint8_t> graine{passe};
      graine.insert(graine.end(), base.begin(), base.end());
      Fuzz::EcrireGraine(std::string(commandes ? "base-commandes-" : "base-") + std::to_string(passe), graine);
    }
  }
}

int TesterEntree(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 1) return 0;
  TBytesStream flux(std::vector<uint8_t>(AOctets + 1, AOctets + ATaille));
  TBinaryFormatter source(TEncoding::UTF8(), true, &flux, false, nullptr);
  if (AOctets[0] & 1)
    Fuzz::Tolerer(kErreursDocumentees, [&] { CopierSquelette(source); });
  else
    Fuzz::Tolerer(kErreursDocumentees, [&] { LireSections(source); });
  return 0;
}

const Fuzz::TInscriptionCible kInscription{"formateur_reseau", InitialiserCible, EcrireGraines, TesterEntree};

}  // namespace FuzzFormateurReseau
