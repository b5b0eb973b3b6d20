#pragma once
// TFluxSerialisable: a memory stream that travels through a formatter as one
// value (documents, images and attached files passed to services). Its
// complete form is its content in the stream form (size, then bytes) followed
// by its position as a 64-bit integer; it can only be written through a
// binary formatter. Declared in the meta-information registry at start
// (DeclarerFluxSerialisable), so that a stream written as an object is
// created again by name when read.
//
// The stream belongs to its creator: its interfaces do not count references
// (a stream read with ReadObject is owned by the reader).
#include "foundation/FormatsSerialisation.h"
#include "foundation/Instanciateur.h"
#include "foundation/MetaInfo.h"
#include "platform/Flux.h"

class TFluxSerialisable : public TMemoryStream, public IFSComplet, public IAvecMetaInfoClasse {
  MK_CLASSE(TFluxSerialisable);

 public:
  TFluxSerialisable() = default;

  HRESULT QueryInterface(const TGUID& AIID, void** AObj) override;
  int32_t _AddRef() override;
  int32_t _Release() noexcept override;

  // The position is kept: it is restored after the content is written.
  // A formatter that is not binary raises EIntfCastError.
  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  // The content is written at the current position (a new stream is empty),
  // then the position read is set.
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void GetMetaInfoClasse(IPtr<IMetaInfoClasse>& AMetaInfo) override;

  // Adds an instanciator of AClasse (TFluxSerialisable or a descendant) to
  // its meta-information.
  static void DeclarerInstanciateurs(TClass AClasse, IMetaInfoClasse* AMetaInfo);
  // The meta-information of AClasse, given its instanciator on first use.
  static void DeclarerMetaInfoClasse(TClass AClasse, IPtr<IMetaInfoClasse>& AMetaInfo);
};

// Creates instances of a serialisable stream class with its class's creation
// function; created free-when-unreferenced.
class TInstanciateurFluxSerialisable : public TCustomInstanciateur {
  MK_CLASSE(TInstanciateurFluxSerialisable);

 public:
  using TCustomInstanciateur::TCustomInstanciateur;
  TObject* Instancier() override;
};

// Declares TFluxSerialisable's meta-information; called once at start.
void DeclarerFluxSerialisable();
