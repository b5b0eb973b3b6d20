#include "web/ParametresSupport.h"

#include "foundation/I_PersistanceParametresApplicatif.h"
#include "platform/Chaines.h"

namespace {

// The trimmed text of the child ANom; empty when missing.
Chaine ValeurDuGroupe(const IDOMElement& AGroupe, ChaineVue ANom) {
  for (const IDOMNode& enfant : AGroupe.Enfants())
    if (enfant.EstElement() && enfant.NomNoeud() == ANom) return Trim(enfant.Texte());
  return Chaine();
}

}  // namespace

TypeParametresSupport LireParametresSupport(IPersistanceParametresApplicatif* APersistance) {
  TypeParametresSupport parametres;
  if (!APersistance) return parametres;
  IDOMElement groupe;
  int32_t version = 0;
  bool recupere = false;
  if (!APersistance->LireNoeud(u"PARAMETRESSUPPORT", groupe, version, recupere) || !groupe) return parametres;
  parametres.Adresses = ValeurDuGroupe(groupe, u"ADRESSES");
  parametres.Code = ValeurDuGroupe(groupe, u"CODE");
  return parametres;
}
