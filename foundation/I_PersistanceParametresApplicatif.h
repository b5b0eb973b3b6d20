#pragma once
// The application's parameter file as the settings groups see it: one element
// per group under the document's root, each with its format number. The
// application registers its implementation in the extension registry under
// this interface's GUID; PersistanceParametresApplicatif finds it.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/DocumentXml.h"

class IPersistanceParametresApplicatif : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{82CD5F7D-0452-4735-A581-B3FB0563599B}"_guid;
  // Saves the parameter file; false when that failed.
  virtual bool Enregistrer() = 0;
  virtual void Charger() = 0;
  // The document element (nil without a document).
  virtual void Racine(IDOMElement& AElement) = 0;
  // The group ABalise with its format number, from the parameter file or
  // else from the document carried over from an earlier version
  // (ARecupere); false when in neither.
  virtual bool LireNoeud(const Chaine& ABalise, IDOMElement& AElement, int32_t& ANumeroFormat,
                         bool& ARecupere) = 0;
  // The group ABalise for writing, created when missing (emptied first with
  // AVider), with its format number set when not 0.
  virtual void NoeudAEcrire(const Chaine& ABalise, int32_t ANumeroFormat, IDOMElement& AElement, bool AVider) = 0;

 protected:
  ~IPersistanceParametresApplicatif() = default;
};

// The registered persistence, nil when none.
IPtr<IPersistanceParametresApplicatif> PersistanceParametresApplicatif();
