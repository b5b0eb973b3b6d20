#include "foundation/ErreurChaineEnDuree.h"

#include "foundation/RessourcesFondation.h"
#include "platform/Format.h"

MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TErreurChaineEnDuree, TErreur, new TErreurChaineEnDuree)

TErreurChaineEnDuree::TErreurChaineEnDuree(const Chaine& AMessage) : TErreur(AMessage) {}

IPtr<TErreurChaineEnDuree> TErreurChaineEnDuree::Creer(ChaineVue AChaine, const Chaine& ADetail) {
  Chaine message = Format(LoadResString(rsErreurChaineEnDuree_S), {AChaine});
  if (!ADetail.empty()) message += u" " + ADetail;
  return IPtr<TErreurChaineEnDuree>(new TErreurChaineEnDuree(message));
}
