#include "datacore/SqueletteNetFichier.h"

#include "datacore/RessourcesDatacore.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/Hachage.h"
#include "platform/Chaines.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Format.h"

TElementSquelette::TElementSquelette(const Chaine& ANom, TypeGenreElementSquelette AGenre, int64_t ADebut,
                                     int64_t ATaille)
    : FDebut(ADebut), FTaille(ATaille), FNom(ANom), FGenre(AGenre) {}

// ------------------------------------------------------------ skeleton

int32_t TSqueletteNetFichier::GetNombreElements(TypeGenresElementSquelette AGenres) const {
  if (AGenres.EstVide()) return static_cast<int32_t>(FElementsSquelette.size());
  int32_t nombre = 0;
  for (const auto& element : FElementsSquelette)
    if (AGenres.Contient(element->FGenre)) ++nombre;
  return nombre;
}

void TSqueletteNetFichier::AjouterElement(std::unique_ptr<TElementSquelette> AElement) {
  FElementsSquelette.push_back(std::move(AElement));
}

TElementSquelette& TSqueletteNetFichier::GetElement(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= static_cast<int32_t>(FElementsSquelette.size()))
    throw ERangeError(Format(LoadResString(rsIndexElementSquelette), {AIndex}));
  return *FElementsSquelette[static_cast<size_t>(AIndex)];
}

// ------------------------------------------------------------ splitter

MK_DEFINIR_CLASSE(TDecoupeurDonneesBrutesStandard, TObjetInterfacable, nullptr)

TDecoupeurDonneesBrutesStandard::TDecoupeurDonneesBrutesStandard(int32_t ATailleBloc)
    : TObjetInterfacable(true), FTailleBloc(ATailleBloc) {
  if (ATailleBloc < 1) throw EArgumentException(Format(LoadResString(rsTailleBlocInvalide), {ATailleBloc}));
}

bool TDecoupeurDonneesBrutesStandard::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TDecoupeurDonneesBrutesStandard, IDecoupeurDonneesBrutes>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

uint32_t TDecoupeurDonneesBrutesStandard::TailleEmpreinte() { return 32; }

void TDecoupeurDonneesBrutesStandard::Decouper(TypeGenreElementSquelette, const std::vector<uint8_t>& AOctets,
                                               TypeTableauInfosDonneesBrute& AInfos) {
  AInfos.clear();
  const int64_t taille = static_cast<int64_t>(AOctets.size());
  const int64_t nombre = taille / FTailleBloc + (taille % FTailleBloc != 0 ? 1 : 0);
  AInfos.reserve(static_cast<size_t>(nombre));
  for (int64_t i = 0; i < nombre; ++i) {
    TypeInfosDonneesBrute info;
    info.Ordre = static_cast<int32_t>(i);
    info.Debut = i * FTailleBloc;
    info.Taille = std::min<int64_t>(FTailleBloc, taille - info.Debut);
    const TypeHachageSHA256 empreinte =
        Hachage::SHA256Buffer(AOctets.data() + info.Debut, static_cast<size_t>(info.Taille));
    info.Empreinte.assign(empreinte.begin(), empreinte.end());
    AInfos.push_back(std::move(info));
  }
}

// ------------------------------------------------------------ builder

TConstructeurSquelette::TConstructeurSquelette(TSqueletteNetFichier* ASquelette,
                                               IDecoupeurDonneesBrutes* ADecoupeurDonneesBrutes, TStream* AFlux)
    : FSquelette(ASquelette), FDecoupeurDonneesBrutes(ADecoupeurDonneesBrutes), FFlux(AFlux) {}

void TConstructeurSquelette::GererEnteteFichier(const TypeEnteteNetFichier& AEntete, bool AGestionEnteteNetBase,
                                                const TypeEnteteNetBase& AEnteteNetBase) {
  FSquelette->FEnteteNetFichier = AEntete;
  FSquelette->FGestionEnteteNetBase = AGestionEnteteNetBase;
  FSquelette->FEnteteNetBase = AEnteteNetBase;
}

void TConstructeurSquelette::GererParametresBase(int64_t ADebut, int64_t AFin) {
  AjouterElement(cNomElementParametres, GES_ParametresBase, ADebut, AFin);
}

void TConstructeurSquelette::GererNetDonnee(const Chaine& ANom, int64_t AFin) {
  AjouterElement(ANom, GES_NetDonnee, FPositionSignature, AFin);
}

void TConstructeurSquelette::GererCommande(int64_t AFin) {
  if (FElementCommandes == nullptr) {
    // The commands are sent whole: they are never cut into chunks.
    auto element =
        std::make_unique<TElementSquelette>(cNomElementCommandes, GES_Commandes, FPositionSignature,
                                            AFin - FPositionSignature);
    FElementCommandes = element.get();
    FSquelette->AjouterElement(std::move(element));
  } else {
    FElementCommandes->FTaille += AFin - FPositionSignature;
  }
}

void TConstructeurSquelette::AjouterElement(const Chaine& ANom, TypeGenreElementSquelette AGenre, int64_t ADebut,
                                            int64_t AFin) {
  auto element = std::make_unique<TElementSquelette>(ANom, AGenre, ADebut, AFin - ADebut);
  if (FDecoupeurDonneesBrutes) {
    const std::vector<uint8_t> octets = SqueletteNetFichier::LireOctets(*FFlux, ADebut, AFin - ADebut);
    FDecoupeurDonneesBrutes->Decouper(AGenre, octets, element->FInfosDonneesBrute);
  }
  FSquelette->AjouterElement(std::move(element));
}

// ------------------------------------------------------------ helpers

namespace SqueletteNetFichier {

bool NomExclu(const std::vector<Chaine>& ANoms, ChaineVue ANom) {
  for (const Chaine& nom : ANoms)
    if (SameText(nom, ANom)) return true;
  return false;
}

std::vector<uint8_t> LireOctets(TStream& AFlux, int64_t APosition, int64_t ATaille) {
  std::vector<uint8_t> octets;
  AjouterOctetsLus(AFlux, APosition, ATaille, octets);
  return octets;
}

void AjouterOctetsLus(TStream& AFlux, int64_t APosition, int64_t ATaille, std::vector<uint8_t>& ADestination) {
  if (ATaille < 0 || APosition < 0 || APosition > AFlux.GetSize() || ATaille > AFlux.GetSize() - APosition)
    throw EReadError(LoadResString(rsLectureHorsFlux));
  // The skeleton of a copy and the rebuilding of a stream read tens of
  // megabytes so: copied once, without zero-filling the room first.
  if (const auto* memoire = dynamic_cast<const TCustomMemoryStream*>(&AFlux); memoire != nullptr) {
    const uint8_t* debut = memoire->Memory() + APosition;
    ADestination.insert(ADestination.end(), debut, debut + ATaille);
    return;
  }
  const int64_t position = AFlux.GetPosition();
  const size_t avant = ADestination.size();
  ADestination.resize(avant + static_cast<size_t>(ATaille));
  AFlux.SetPosition(APosition);
  try {
    int64_t lus = 0;
    while (lus < ATaille) {
      const int32_t morceau = static_cast<int32_t>(std::min<int64_t>(ATaille - lus, 0x40000000));
      AFlux.ReadBuffer(ADestination.data() + avant + lus, morceau);
      lus += morceau;
    }
  } catch (...) {
    // The position is given back before the failure goes on.
    ADestination.resize(avant);
    AFlux.SetPosition(position);
    throw;
  }
  AFlux.SetPosition(position);
}

int32_t EcrireOctetsBruts(IFormatter* AFormatter, const void* AOctets, int32_t ACompte) {
  if (const IPtr<IBinaryFormatter> binaire = Supports<IBinaryFormatter>(AFormatter))
    return binaire->WriteRaw(AOctets, ACompte);
  return AFormatter->WriteBuffer(AOctets, ACompte);
}

}  // namespace SqueletteNetFichier
