#include "web/PagesRequetesHttp.h"

#include "web/ExceptionsHttp.h"
#include "web/RequeteHttpConsultation.h"
#include "web/RessourcesWeb.h"

namespace {

TFabriquePagesRequetesHttp gFabrique = nullptr;

// A page request of a registry built without the page layer: its error
// goes the way of every page's error, to the browser as "MessageErreur"
// with its "Detail" and to the "Exceptions" journal, which names the
// missing layer rather than leaving an unknown function or a crash.
class TRequeteHttpPageAbsente final : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpPageAbsente);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

  void Traiter(TypeParametresHttpConsultation&) override {
    TExceptionHttpAvecMessage::Declencher(LoadResString(rsWebPagesAbsentes));
  }
};

MK_DEFINIR_CLASSE(TRequeteHttpPageAbsente, TRequeteHttpConsultation, nullptr)

class TPagesAbsentes final : public IPagesRequetesHttp {
 public:
  TPagesAbsentes(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee) : FBaseXiVlm(ABaseXiVlm), FXmlDonnee(AXmlDonnee) {}

  TRequeteHttpConsultation* CreerConsultation(ChaineVue) override {
    return new TRequeteHttpPageAbsente(FBaseXiVlm, nullptr, FXmlDonnee);
  }
  TListeUtilitaires* Utilitaires() override { return nullptr; }
  const IListesConnexion* ListesConnexion() const override { return nullptr; }

 private:
  TBaseXiVlm* FBaseXiVlm;
  TXmlDonnee* FXmlDonnee;
};

}  // namespace

namespace PagesRequetesHttp {

void Enregistrer(TFabriquePagesRequetesHttp AFabrique) { gFabrique = AFabrique; }

TFabriquePagesRequetesHttp Fabrique() { return gFabrique; }

std::unique_ptr<IPagesRequetesHttp> Creer(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee,
                                          TGestionnaireFichiersPubliesRurovEra* AFichiersPublies) {
  if (gFabrique != nullptr) return gFabrique(ABaseXiVlm, AXmlDonnee, AFichiersPublies);
  return std::make_unique<TPagesAbsentes>(ABaseXiVlm, AXmlDonnee);
}

}  // namespace PagesRequetesHttp
