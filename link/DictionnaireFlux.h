#pragma once
// TDictionnaireFlux: the documents uploaded for one input of the web client,
// by identifier, travelling with the input to the main server's input
// service. The dictionary owns its streams.
//
// Form (binary formatters only; any other raises EIntfCastError): Integer
// number of entries, then for each, in the order of the identifiers (UTF-16
// code units), the identifier (string) and the stream in the stream form
// (Integer size, then the bytes). Reading replaces the content; each stream
// read is rewound to position 0.
#include <cstdint>
#include <map>
#include <memory>

#include "foundation/ObjetSerialisable.h"
#include "platform/Texte.h"

class TFluxSerialisable;
class TStream;

class TDictionnaireFlux : public TObjetSerialisable {
  MK_OBJET_SERIALISABLE(TDictionnaireFlux, TObjetSerialisable);

 public:
  explicit TDictionnaireFlux(bool ALiberationAuto = false);
  ~TDictionnaireFlux() override;

  // Stores AFlux itself when ADevientProprietaire (the dictionary frees it),
  // else a copy of its whole content; an entry of that identifier is
  // replaced (and its stream freed).
  void AjouterFlux(const Chaine& AIdentifiant, TStream* AFlux, bool ADevientProprietaire);
  // Nil when absent; the stream stays owned by the dictionary.
  TFluxSerialisable* GetFlux(const Chaine& AIdentifiant) const;
  int32_t Nombre() const { return static_cast<int32_t>(FFlux.size()); }
  // The sum of the streams' sizes.
  int64_t TailleTotale() const;
  // Identifier and stream of each entry, in identifier order.
  const std::map<Chaine, std::unique_ptr<TStream>>& Elements() const { return FFlux; }

  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;

 private:
  std::map<Chaine, std::unique_ptr<TStream>> FFlux;
};

// Declares TDictionnaireFlux among the serialisable classes; called once at
// start (both sides of the link).
void DeclarerDictionnaireFlux();
