// The school base's file read whole by the server's base (the file header,
// the PARAM section with the stored parameter block and its groups, every
// stored table's records, and the change commands appended at the end),
// through the product's formatter registry. Opening a base file that fails
// raises the EExceptionNet family, the base being closed; smaller faults come
// back in the result.
#include <cstdint>

#include "foundation/ExceptionNet.h"
#include "tools/fuzz/BaseScolaireFuzz.h"
#include "tools/fuzz/Fuzz.h"

namespace FuzzBaseScolaire {

using BaseScolaireFuzz::TCoupleBaseScolaire;

void InitialiserCible() { BaseScolaireFuzz::CoupleCommun(); }

void EcrireGraines() {
  Fuzz::EcrireGraine("base", BaseScolaireFuzz::OctetsBaseScolaire(false));
  Fuzz::EcrireGraine("base-commandes", BaseScolaireFuzz::OctetsBaseScolaire(true));
}

int TesterEntree(const uint8_t* AOctets, size_t ATaille) {
  {
    TCoupleBaseScolaire& couple = BaseScolaireFuzz::CoupleCommun();
    const Chaine chemin = Fuzz::EcrireFichier(couple.NomFichier(), AOctets, ATaille);
    IPtr<IResultat> erreur;
    Fuzz::Tolerer({EExceptionNet::StaticClass()},
                  [&] { couple.Base->Ouvrir(chemin, {}, erreur, nullptr, 0, 0, nullptr); });
    Fuzz::Tolerer({EExceptionNet::StaticClass()}, [&] { couple.Base->FermerBase(false, 0, nullptr, 0); });
  }
  Fuzz::ViderDossierFichiers();
  return 0;
}

const Fuzz::TInscriptionCible kInscription{"base_scolaire", InitialiserCible, EcrireGraines, TesterEntree};

}  // namespace FuzzBaseScolaire
