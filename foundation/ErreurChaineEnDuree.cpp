#include "foundation/ErreurChaineEnDuree.h"

#include "foundation/RessourcesFondation.h"
#include "platform/Format.h"

MK_DEFINIR_CLASSE(TErreurChaineEnDuree, TObjetInterfacable, nullptr)

TErreurChaineEnDuree::TErreurChaineEnDuree(const Chaine& AMessage) : TObjetInterfacable(true), FMessage(AMessage) {}

IPtr<TErreurChaineEnDuree> TErreurChaineEnDuree::Creer(ChaineVue AChaine, const Chaine& ADetail) {
  Chaine message = Format(LoadResString(rsErreurChaineEnDuree_S), {AChaine});
  if (!ADetail.empty()) message += u" " + ADetail;
  return IPtr<TErreurChaineEnDuree>(new TErreurChaineEnDuree(message));
}
