#include "datacore/CommandeModification.h"

#include "datacore/NetDonnee.h"

MK_DEFINIR_CLASSE(TCommandeModification, TObjetSerialisable, nullptr)

TCommandeModification::TCommandeModification(TCustomNetDonnee* ANetDonnee, bool ALiberationAuto)
    : TObjetSerialisable(ALiberationAuto), FNetDonnee(ANetDonnee) {}

void TCommandeModification::Executer(IPtr<IResultat>& AErreur) {
  AErreur.reset();
  if (FNetDonnee != nullptr) FNetDonnee->AppliquerModification(this, AErreur);
}
