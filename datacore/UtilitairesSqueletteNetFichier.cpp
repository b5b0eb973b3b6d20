#include "datacore/UtilitairesSqueletteNetFichier.h"

#include <cstring>
#include <limits>

#include "datacore/RessourcesDatacore.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "foundation/Hachage.h"
#include "platform/Assertions.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Format.h"
#include "shell/OptionsLibrairies.h"

namespace {

[[noreturn]] void LeverEcriture() {
  throw EExceptionEcritureFichier(NouvelleErreur(LoadResString(rsErreurEcritureFluxMinimal)));
}

// ------------------------------------------------------------ writing

class TEcrivain {
 public:
  explicit TEcrivain(IFormatter* AFormatter) : FFormatter(AFormatter) {}

  void Cardinal(uint32_t AValeur) { Verifier(FFormatter->WriteLongWord(AValeur)); }
  void Octet(uint8_t AValeur) { Verifier(FFormatter->WriteByte(AValeur)); }
  void Texte(ChaineVue AValeur) { Verifier(FFormatter->WriteString(AValeur)); }
  void Octets(const uint8_t* AOctets, int64_t ATaille) {
    for (int64_t ecrits = 0; ecrits < ATaille;) {
      const auto n = static_cast<int32_t>(std::min<int64_t>(ATaille - ecrits, 0x40000000));
      if (SqueletteNetFichier::EcrireOctetsBruts(FFormatter, AOctets + ecrits, n) != n) LeverEcriture();
      ecrits += n;
    }
  }
  // A block: its size as an unsigned 32-bit, then its bytes.
  void Bloc(const std::vector<uint8_t>& AOctets) {
    Cardinal(Taille32(static_cast<int64_t>(AOctets.size()), Chaine()));
    Octets(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  }

  // Sizes travel as unsigned 32-bit numbers: a larger one cannot be sent.
  static uint32_t Taille32(int64_t ATaille, const Chaine& ANom) {
    if (ATaille < 0 || ATaille > std::numeric_limits<uint32_t>::max())
      throw EExceptionEcritureFichier(NouvelleErreur(Format(LoadResString(rsElementTropGrandFluxMinimal), {ANom})));
    return static_cast<uint32_t>(ATaille);
  }

 private:
  static void Verifier(int32_t ACompte) {
    if (ACompte < 0) LeverEcriture();
  }
  IFormatter* FFormatter;
};

// ------------------------------------------------------------ reading

[[noreturn]] void LeverIntegrite() {
  throw EExceptionLectureStream(NouvelleErreur(LoadResString(rsIntegriteFluxReconstitue)));
}

// Reads a minimal stream; any shortfall or impossible value is an
// integrity failure: the minimal stream does not fit.
class TLecteurFluxMinimal {
 public:
  explicit TLecteurFluxMinimal(const std::vector<uint8_t>& AOctets)
      : FFlux(AOctets), FFormatter(TEncoding::UTF8(), false, &FFlux, false, nullptr) {}

  uint32_t Cardinal() {
    uint32_t valeur = 0;
    if (FFormatter.ReadLongWord(valeur) < 0) LeverIntegrite();
    return valeur;
  }
  uint8_t Octet() {
    uint8_t valeur = 0;
    if (FFormatter.ReadByte(valeur) < 0) LeverIntegrite();
    return valeur;
  }
  Chaine Texte() {
    Chaine valeur;
    if (FFormatter.ReadString(valeur) < 0) LeverIntegrite();
    return valeur;
  }
  int64_t Restants() { return FFlux.GetSize() - FFlux.GetPosition(); }
  // ATaille bytes appended to ADestination.
  void Octets(uint32_t ATaille, std::vector<uint8_t>& ADestination) {
    if (ATaille > Restants()) LeverIntegrite();
    const size_t debut = ADestination.size();
    ADestination.resize(debut + ATaille);
    if (ATaille > 0) FFlux.ReadBuffer(ADestination.data() + debut, static_cast<int32_t>(ATaille));
  }
  // A block (size, bytes) appended to ADestination.
  void Bloc(std::vector<uint8_t>& ADestination) { Octets(Cardinal(), ADestination); }

 private:
  TBytesStream FFlux;
  TBinaryFormatter FFormatter;
};

bool EmpreintesEgales(const std::vector<uint8_t>& A, const std::vector<uint8_t>& B, uint32_t ATaille) {
  return A.size() == ATaille && B.size() == ATaille && std::memcmp(A.data(), B.data(), ATaille) == 0;
}

}  // namespace

// ------------------------------------------------------------ fingerprint list

void TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(const TSqueletteNetFichier& ASquelette,
                                                           std::vector<uint8_t>& AOctets) {
  TBytesStream flux;
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  TEcrivain ecrivain(&formatter);
  TypeGenresElementSquelette genres{GES_ParametresBase, GES_NetDonnee};
  const int32_t nombre = ASquelette.GetNombreElements(genres);
  ecrivain.Cardinal(cVersionEmpreintes);
  ecrivain.Cardinal(ASquelette.FTailleEmpreinte);
  ecrivain.Cardinal(static_cast<uint32_t>(nombre));
  // The commands, when there are any, come last: the first elements are
  // exactly those listed.
  for (int32_t i = 0; i < nombre; ++i) {
    const TElementSquelette& element = ASquelette.GetElement(i);
    ecrivain.Texte(element.FNom);
    ecrivain.Cardinal(element.FGenre);
    ecrivain.Cardinal(static_cast<uint32_t>(element.NombreEmpreintes()));
    for (const TypeInfosDonneesBrute& info : element.FInfosDonneesBrute) {
      MK_ASSERT(info.Empreinte.size() == ASquelette.FTailleEmpreinte, LoadResString(rsTailleEmpreinteIncoherente));
      ecrivain.Octets(info.Empreinte.data(), static_cast<int64_t>(info.Empreinte.size()));
    }
  }
  AOctets = flux.Bytes();
}

void TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(IFormatter* ASource, uint32_t& ATailleEmpreinte,
                                                             TypeTableauEmpreintesElementSquelette& AEmpreintes) {
  ATailleEmpreinte = 0;
  AEmpreintes.clear();
  TStream* flux = ASource->GetStream();
  const auto restants = [flux]() { return flux->GetSize() - flux->GetPosition(); };
  const auto verifier = [](int32_t ACompte) {
    if (ACompte < 0) throw EReadError(LoadResString(rsLectureHorsFlux));
  };
  try {
    uint32_t version = 0;
    verifier(ASource->ReadLongWord(version));
    if (version != cVersionEmpreintes) return;
    uint32_t tailleEmpreinte = 0;
    uint32_t nombre = 0;
    verifier(ASource->ReadLongWord(tailleEmpreinte));
    verifier(ASource->ReadLongWord(nombre));
    // Each entry takes at least 12 bytes (empty name, kind, count).
    if (nombre > restants() / 12) throw EReadError(LoadResString(rsLectureHorsFlux));
    TypeTableauEmpreintesElementSquelette empreintes;
    empreintes.reserve(nombre);
    for (uint32_t i = 0; i < nombre; ++i) {
      TypeEmpreinteElementSquelette entree;
      uint32_t genre = 0;
      uint32_t nombreEmpreintes = 0;
      verifier(ASource->ReadString(entree.Nom));
      verifier(ASource->ReadLongWord(genre));
      verifier(ASource->ReadLongWord(nombreEmpreintes));
      if (genre > GES_Commandes) throw EReadError(LoadResString(rsLectureHorsFlux));
      entree.Genre = static_cast<TypeGenreElementSquelette>(genre);
      if (static_cast<int64_t>(nombreEmpreintes) * tailleEmpreinte > restants())
        throw EReadError(LoadResString(rsLectureHorsFlux));
      entree.Empreintes.resize(nombreEmpreintes);
      for (auto& empreinte : entree.Empreintes) {
        empreinte.resize(tailleEmpreinte);
        if (tailleEmpreinte > 0) verifier(ASource->ReadBuffer(empreinte.data(), static_cast<int32_t>(tailleEmpreinte)));
      }
      empreintes.push_back(std::move(entree));
    }
    ATailleEmpreinte = tailleEmpreinte;
    AEmpreintes = std::move(empreintes);
  } catch (const std::exception&) {
    // A list that cannot be read is no list: the client's copy is then
    // taken as unknown and the whole stream is sent.
    ATailleEmpreinte = 0;
    AEmpreintes.clear();
  }
}

// ------------------------------------------------------------ minimal stream

bool TUtilitairesSqueletteNetFichier::FabriquerFluxMinimal(
    IFormatter* ACible, IFormatter* ASource, const std::vector<uint8_t>& ATete, const std::vector<Chaine>& ANomsExclus,
    const TypeTableauEmpreintesElementSquelette& AEmpreintesClient, const TSqueletteNetFichier& ASquelette) {
  const int32_t nombreElements = ASquelette.GetNombreElements();
  const int32_t nombreCommandes = ASquelette.GetNombreElements(TypeGenresElementSquelette{GES_Commandes});
  if (static_cast<int64_t>(AEmpreintesClient.size()) != nombreElements - nombreCommandes) return false;

  TStream& source = *ASource->GetStream();
  const int64_t tailleSource = source.GetSize();
  int64_t debutCommandes = 0;
  uint32_t nombreEntrees = static_cast<uint32_t>(nombreElements);
  if (nombreCommandes == 0 && nombreElements > 0) {
    // Commands appended after the skeleton was made still travel, whole.
    const TElementSquelette& dernier = ASquelette.GetElement(nombreElements - 1);
    const int64_t finDernier = dernier.FDebut + dernier.FTaille;
    if (tailleSource > finDernier) {
      debutCommandes = finDernier;
      ++nombreEntrees;
    }
  }

  TEcrivain ecrivain(ACible);
  ecrivain.Bloc(ATete);
  ecrivain.Cardinal(nombreEntrees);
  int64_t tailleComplete = tailleSource;
  const uint32_t tailleEmpreinte = ASquelette.FTailleEmpreinte;

  for (int32_t i = 0; i < nombreElements; ++i) {
    const TElementSquelette& element = ASquelette.GetElement(i);
    if (element.FGenre == GES_Commandes) {
      debutCommandes = element.FDebut;
      continue;
    }
    if (element.FGenre == GES_NetDonnee && SqueletteNetFichier::NomExclu(ANomsExclus, element.FNom)) {
      ecrivain.Texte(element.FNom);
      ecrivain.Cardinal(SFES_FiltrerServeur);
      tailleComplete -= element.FTaille;
      continue;
    }
    const TypeEmpreinteElementSquelette& client = AEmpreintesClient[static_cast<size_t>(i)];
    if (client.Nom != element.FNom || client.Genre != element.FGenre) return false;

    std::vector<int32_t> aEnvoyer;
    for (const TypeInfosDonneesBrute& info : element.FInfosDonneesBrute) {
      const auto ordre = static_cast<size_t>(info.Ordre);
      if (ordre >= client.Empreintes.size() ||
          !EmpreintesEgales(client.Empreintes[ordre], info.Empreinte, tailleEmpreinte))
        aEnvoyer.push_back(info.Ordre);
    }
    const size_t nombreBlocs = element.FInfosDonneesBrute.size();
    TypeStatutFluxElementSquelette statut;
    if (nombreBlocs == 0) {
      // Without chunks nothing can be compared: an element with bytes is
      // sent whole, an empty one is the client's as well.
      statut = element.FTaille > 0 || !client.Empreintes.empty() ? SFES_CompletServeur : SFES_CompletClient;
    } else if (aEnvoyer.size() == nombreBlocs) {
      statut = SFES_CompletServeur;
    } else if (aEnvoyer.empty() && client.Empreintes.size() == nombreBlocs) {
      statut = SFES_CompletClient;
    } else {
      // Also when the client's element has more chunks than the sender's:
      // the rebuild then takes only the sender's count of chunks.
      statut = SFES_PartielClient;
    }

    ecrivain.Texte(element.FNom);
    ecrivain.Cardinal(statut);
    if (statut == SFES_PartielClient) {
      ecrivain.Cardinal(static_cast<uint32_t>(nombreBlocs));
      ecrivain.Cardinal(static_cast<uint32_t>(aEnvoyer.size()));
      for (int32_t ordre : aEnvoyer) {
        const TypeInfosDonneesBrute& info = element.FInfosDonneesBrute[static_cast<size_t>(ordre)];
        ecrivain.Cardinal(static_cast<uint32_t>(ordre));
        ecrivain.Bloc(SqueletteNetFichier::LireOctets(source, element.FDebut + info.Debut, info.Taille));
      }
    } else if (statut == SFES_CompletServeur) {
      TEcrivain::Taille32(element.FTaille, element.FNom);
      ecrivain.Bloc(SqueletteNetFichier::LireOctets(source, element.FDebut, element.FTaille));
    }
  }

  if (debutCommandes > 0) {
    ecrivain.Texte(cNomElementCommandes);
    ecrivain.Cardinal(SFES_CompletServeur);
    ecrivain.Bloc(SqueletteNetFichier::LireOctets(source, debutCommandes, tailleSource - debutCommandes));
  }

  ecrivain.Cardinal(TEcrivain::Taille32(tailleComplete, Chaine()));
  const bool avecEmpreinte =
      ANomsExclus.empty() && GOptionsLibrairies.GestionTransfertFlux.CalculEmpreinteFluxComplet != 0;
  ecrivain.Octet(avecEmpreinte ? 1 : 0);
  if (avecEmpreinte) {
    const TypeHachageMD5 empreinte = Hachage::MD5Flux(source);
    ecrivain.Octets(empreinte.data(), static_cast<int64_t>(empreinte.size()));
  }
  return true;
}

void TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(const std::vector<uint8_t>& AFluxMinimal,
                                                              IFormatter* AFormatterClient,
                                                              std::vector<uint8_t>& AFluxComplet,
                                                              const TSqueletteNetFichier& ASqueletteClient) {
  AFluxComplet.clear();
  TStream& copie = *AFormatterClient->GetStream();
  const int64_t positionCopie = copie.GetPosition();
  std::vector<uint8_t> resultat;
  try {
    // The stream rebuilt is mostly the copy: room for it at once rather than
    // growing it, copies and all, tens of megabytes long.
    resultat.reserve(static_cast<size_t>(copie.GetSize()) + AFluxMinimal.size());
    TLecteurFluxMinimal lecteur(AFluxMinimal);
    lecteur.Bloc(resultat);

    const uint32_t nombreEntrees = lecteur.Cardinal();
    // Each entry takes at least 8 bytes (empty name, status).
    if (nombreEntrees > lecteur.Restants() / 8) LeverIntegrite();
    const int32_t nombreElementsClient = ASqueletteClient.GetNombreElements();
    const auto elementClient = [&](uint32_t AIndex) -> const TElementSquelette& {
      if (AIndex >= static_cast<uint32_t>(nombreElementsClient)) LeverIntegrite();
      return ASqueletteClient.GetElement(static_cast<int32_t>(AIndex));
    };
    const auto copierBlocClient = [&](const TElementSquelette& AElement, uint32_t AOrdre) {
      if (AOrdre >= static_cast<uint32_t>(AElement.NombreEmpreintes())) LeverIntegrite();
      const TypeInfosDonneesBrute& info = AElement.FInfosDonneesBrute[AOrdre];
      SqueletteNetFichier::AjouterOctetsLus(copie, AElement.FDebut + info.Debut, info.Taille, resultat);
    };

    for (uint32_t i = 0; i < nombreEntrees; ++i) {
      lecteur.Texte();
      switch (lecteur.Cardinal()) {
        case SFES_CompletClient: {
          const TElementSquelette& element = elementClient(i);
          SqueletteNetFichier::AjouterOctetsLus(copie, element.FDebut, element.FTaille, resultat);
          break;
        }
        case SFES_PartielClient: {
          const TElementSquelette& element = elementClient(i);
          const uint32_t nombreBlocs = lecteur.Cardinal();
          const uint32_t nombreEnvoyes = lecteur.Cardinal();
          if (nombreEnvoyes > nombreBlocs) LeverIntegrite();
          uint32_t prochain = 0;
          for (uint32_t k = 0; k < nombreEnvoyes; ++k) {
            const uint32_t ordre = lecteur.Cardinal();
            if (ordre < prochain || ordre >= nombreBlocs) LeverIntegrite();
            for (; prochain < ordre; ++prochain) copierBlocClient(element, prochain);
            lecteur.Bloc(resultat);
            prochain = ordre + 1;
          }
          for (; prochain < nombreBlocs; ++prochain) copierBlocClient(element, prochain);
          break;
        }
        case SFES_CompletServeur:
          lecteur.Bloc(resultat);
          break;
        case SFES_FiltrerServeur:
          break;
        default:
          LeverIntegrite();
      }
    }

    const uint32_t tailleAttendue = lecteur.Cardinal();
    if (resultat.size() != tailleAttendue) LeverIntegrite();
    const uint8_t avecEmpreinte = lecteur.Octet();
    if (avecEmpreinte == 1) {
      std::vector<uint8_t> empreinte;
      lecteur.Octets(16, empreinte);
      const TypeHachageMD5 calculee = Hachage::MD5Octets(resultat);
      if (std::memcmp(calculee.data(), empreinte.data(), calculee.size()) != 0) LeverIntegrite();
    } else if (avecEmpreinte != 0) {
      LeverIntegrite();
    }
  } catch (const EExceptionLectureStream&) {
    copie.SetPosition(positionCopie);
    throw;
  } catch (const Exception& E) {
    // The client's copy shorter than its skeleton, or a stream error: the
    // rebuilt stream cannot be trusted either.
    copie.SetPosition(positionCopie);
    IPtr<IResultat> erreur = NouvelleErreur(LoadResString(rsIntegriteFluxReconstitue));
    erreur->AjouterResultat(NouvelleErreur(E.Message()));
    throw EExceptionLectureStream(erreur);
  }
  copie.SetPosition(positionCopie);
  AFluxComplet = std::move(resultat);
}
