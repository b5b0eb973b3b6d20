#pragma once
// IPagesRequetesHttp: what the page layer gives the request registry of one
// published base: the page requests it builds, by class, the builders they
// share and the lists the login writes. The page layer registers its maker
// at start (DeclarerPages, in pages/); each registry asks it for one object
// over its base and owns it, so that the web exchange serves the pages
// without including them.
//
// A registry built while no maker is registered still answers: every page
// request then answers "MessageErreur" saying that the pages are missing
// (and writes so into the "Exceptions" journal), and the login, which needs
// the page layer's lists, is not served. Main thread only; the maker is
// registered before any base is published.
#include <memory>

#include "platform/Texte.h"

class IListesConnexion;
class TBaseXiVlm;
class TGestionnaireFichiersPubliesRurovEra;
class TListeUtilitaires;
class TRequeteHttpConsultation;
class TXmlDonnee;

class IPagesRequetesHttp {
 public:
  virtual ~IPagesRequetesHttp() = default;

  // A new page request of the class named; nil for a class the layer does
  // not build.
  virtual TRequeteHttpConsultation* CreerConsultation(ChaineVue AClasse) = 0;
  // The builders the page requests share, handed to each of them; nil
  // without the page layer.
  virtual TListeUtilitaires* Utilitaires() = 0;
  // Nil without the page layer.
  virtual const IListesConnexion* ListesConnexion() const = 0;
};

// Makes the page layer's object over one base and its XML context; the
// published-files manager is not owned and may be nil.
using TFabriquePagesRequetesHttp = std::unique_ptr<IPagesRequetesHttp> (*)(
    TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee, TGestionnaireFichiersPubliesRurovEra* AFichiersPublies);

namespace PagesRequetesHttp {

// Registers the page layer's maker, replacing any earlier one; nil removes
// it.
void Enregistrer(TFabriquePagesRequetesHttp AFabrique);
// The registered maker; nil when none is.
TFabriquePagesRequetesHttp Fabrique();
// The registered layer's object over that base, or, without one, the
// stand-in described above.
std::unique_ptr<IPagesRequetesHttp> Creer(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee,
                                          TGestionnaireFichiersPubliesRurovEra* AFichiersPublies);

}  // namespace PagesRequetesHttp
