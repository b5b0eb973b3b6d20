#include "link/DictionnaireFlux.h"

#include "foundation/BinaryFormatter.h"
#include "foundation/FluxSerialisable.h"
#include "foundation/OutilsSerialisation.h"

MK_DEFINIR_OBJET_SERIALISABLE(TDictionnaireFlux, TObjetSerialisable)

TDictionnaireFlux::TDictionnaireFlux(bool ALiberationAuto) : TObjetSerialisable(ALiberationAuto) {}

TDictionnaireFlux::~TDictionnaireFlux() = default;

void TDictionnaireFlux::AjouterFlux(const Chaine& AIdentifiant, TStream* AFlux, bool ADevientProprietaire) {
  std::unique_ptr<TStream> flux;
  if (ADevientProprietaire) {
    flux.reset(AFlux);
  } else {
    auto copie = std::make_unique<TFluxSerialisable>();
    if (AFlux) {
      const int64_t position = AFlux->GetPosition();
      AFlux->SetPosition(0);
      copie->CopyFrom(*AFlux, AFlux->GetSize());
      AFlux->SetPosition(position);
      copie->SetPosition(0);
    }
    flux = std::move(copie);
  }
  FFlux[AIdentifiant] = std::move(flux);
}

TFluxSerialisable* TDictionnaireFlux::GetFlux(const Chaine& AIdentifiant) const {
  const auto it = FFlux.find(AIdentifiant);
  return it == FFlux.end() ? nullptr : dynamic_cast<TFluxSerialisable*>(it->second.get());
}

int64_t TDictionnaireFlux::TailleTotale() const {
  int64_t taille = 0;
  for (const auto& [identifiant, flux] : FFlux)
    if (flux) taille += flux->GetSize();
  return taille;
}

void TDictionnaireFlux::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  const IPtr<IBinaryFormatter> binaire = InterfaceComme<IBinaryFormatter>(AFormatter);
  TObjetSerialisable::Serialiser(AFormatter, AFormat);
  AFormatter->WriteInteger(static_cast<int32_t>(FFlux.size()));
  for (const auto& [identifiant, flux] : FFlux) {
    AFormatter->WriteString(identifiant);
    TFluxSerialisable vide;
    binaire->WriteStream(flux ? flux.get() : &vide);
  }
}

void TDictionnaireFlux::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  const IPtr<IBinaryFormatter> binaire = InterfaceComme<IBinaryFormatter>(AFormatter);
  TObjetSerialisable::Deserialiser(AFormatter, AFormat);
  FFlux.clear();
  int32_t nombre = 0;
  ExigerLecture(AFormatter->ReadInteger(nombre));
  // An entry takes at least its two sizes.
  VerifierNombreElementsLu(AFormatter, nombre, 8);
  for (int32_t i = 0; i < nombre; ++i) {
    Chaine identifiant;
    ExigerLecture(AFormatter->ReadString(identifiant));
    auto flux = std::make_unique<TFluxSerialisable>();
    ExigerLecture(binaire->ReadStream(flux.get()));
    flux->SetPosition(0);
    FFlux[identifiant] = std::move(flux);
  }
}

void DeclarerDictionnaireFlux() { TDictionnaireFlux::GetMetaInfoClasse(); }
