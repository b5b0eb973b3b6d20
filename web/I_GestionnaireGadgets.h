#pragma once
// What the web exchange's gadget handlers ask of the pupils' desktop gadget:
// its package, its calls and its file names. The page layer's manager
// (pages/GestionnaireGadgets.h) implements it; the application creates one
// at start and registers it in the extension registry under
// IGestionnaireGadgets, so that the handlers reach it without including the
// page layer. Main thread only.
#include <cstdint>
#include <memory>

#include "foundation/Interface.h"
#include "platform/Texte.h"
#include "web/TypeGenreEspace.h"

class TStream;

enum TypeHttpGadget : uint8_t {
  HttpGadget_CahierDeTextes_Eleves,
  HttpGadget_InfosDuJour_Eleves,
};

class IGestionnaireGadgets : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{70304C72-73E1-4FAD-B6F8-E1241D25A7BA}"_guid;
  // The package of the gadgets of kind AGadget for pupil AEleve (article
  // number), AHote the request's "host" header; nil when the pupil does not
  // exist. ANomFichier only names the package.
  virtual std::unique_ptr<TStream> GenererFichierGadget(const Chaine& AHote, uint32_t AEleve,
                                                        const Chaine& ANomFichier, TypeHttpGadget AGadget,
                                                        TypeGenreEspace AEspace) = 0;
  // A gadget's call: AReponse the lesson book, or the "Erreur" document;
  // empty for a gadget of another kind than the lesson book's.
  virtual void TraiterAppelGadget(const Chaine& AParametres, Chaine& AReponse) = 0;
  // "Telechargements\CahierDeTextes_" or "Telechargements\InfosDuJour_" and
  // the pupil's name; empty for an unknown pupil or another kind.
  virtual void NommerFichierGadget(uint32_t AEleve, Chaine& ANom, TypeHttpGadget AGadget) = 0;

 protected:
  ~IGestionnaireGadgets() = default;
};

namespace I_GestionnaireGadgets {
// The registered manager, nil when none is.
IPtr<IGestionnaireGadgets> GestionnaireGadgets();
}  // namespace I_GestionnaireGadgets
