// The agglomerated stream of the school base (datacore/format-flux-
// agglomere.md): each file of the base as one size-prefixed block, read in
// the order of the base's files, the parameters file setting the data
// version (and so the files that follow) as it is read.
#include <cstdint>
#include <vector>

#include "foundation/BinaryFormatter.h"
#include "foundation/ExceptionNet.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"
#include "tools/fuzz/BaseScolaireFuzz.h"
#include "tools/fuzz/Fuzz.h"

namespace FuzzFluxAgglomere {

using BaseScolaireFuzz::TCoupleBaseScolaire;

void InitialiserCible() { BaseScolaireFuzz::CoupleCommun(); }

void EcrireGraines() {
  TCoupleBaseScolaire couple;
  IPtr<IResultat> erreur;
  couple.Base->InitialiserNouvelleBase(TInitialiseurNetBase(), false, erreur);
  couple.AjouterLignes();
  TBytesStream flux;
  TBinaryFormatterWithSize formateur(TEncoding::UTF8(), true, &flux, false, nullptr);
  couple.Base->Ecrire(&formateur, nullptr, erreur, nullptr);
  Fuzz::EcrireGraine("flux", flux.Bytes());
}

int TesterEntree(const uint8_t* AOctets, size_t ATaille) {
  TCoupleBaseScolaire& couple = BaseScolaireFuzz::CoupleCommun();
  TBytesStream flux(std::vector<uint8_t>(AOctets, AOctets + ATaille));
  TBinaryFormatterWithSize formateur(TEncoding::UTF8(), true, &flux, false, nullptr);
  IPtr<IResultat> erreur;
  // A read that fails raises the EExceptionNet family; smaller faults come
  // back in the result.
  Fuzz::Tolerer({EExceptionNet::StaticClass()},
                [&] { couple.Base->LireDepuisFluxAgglomere(&formateur, nullptr, erreur); });
  Fuzz::Tolerer({EExceptionNet::StaticClass()}, [&] { couple.Base->FermerBase(false, 0, nullptr, 0); });
  return 0;
}

const Fuzz::TInscriptionCible kInscription{"flux_agglomere", InitialiserCible, EcrireGraines, TesterEntree};

}  // namespace FuzzFluxAgglomere
