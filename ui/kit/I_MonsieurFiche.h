#pragma once
// IMonsieurFiche: the assistant character's help service, registered in the
// extension registry by the windowed application: shows the help box
// described under an identifier (a "DFM" resource) and gives its title, the
// hint of the help buttons. I_MonsieurFiche::MonsieurFiche finds it (nil
// when none). Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class IMonsieurFiche : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{DA2A1438-2E27-402D-9781-EA0A61FE00FE}"_guid;
  // The modal answer of the button that closed the box; 0 when nothing
  // was shown.
  virtual int32_t Afficher(const Chaine& AIdentifiant) = 0;
  // Empty when there is no title to read.
  virtual void GetTitre(const Chaine& AIdentifiant, Chaine& ATitre) = 0;
  virtual int32_t AfficherAide(const Chaine& AIdentifiant) = 0;
  virtual void GetTitreAide(const Chaine& AIdentifiant, Chaine& ATitre) = 0;

 protected:
  ~IMonsieurFiche() = default;
};

namespace I_MonsieurFiche {

IPtr<IMonsieurFiche> MonsieurFiche();

}  // namespace I_MonsieurFiche
