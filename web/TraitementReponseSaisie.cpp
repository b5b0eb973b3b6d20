#include "web/TraitementReponseSaisie.h"

#include "link/ResultatsSaisieHttp.h"
#include "web/XmlUtilitaireProduit.h"

MK_DEFINIR_CLASSE(TTraitementReponseSaisie, TObjetInterfacable, nullptr)

TTraitementReponseSaisie::TTraitementReponseSaisie() : TObjetInterfacable(true) {}

TTraitementReponseSaisie::~TTraitementReponseSaisie() = default;

bool TTraitementReponseSaisie::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TTraitementReponseSaisie, ITraitementReponseSaisie>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TTraitementReponseSaisie::SetResultatSaisie(const IPtr<IResultat>& AResultat) {
  if (IPtr<IResultatSaisieHttp> saisie = Supports<IResultatSaisieHttp>(AResultat)) FResultatSaisie = std::move(saisie);
}

bool TTraitementReponseSaisie::EcrireReponse(const IXMLNode& ANoeud) {
  if (!ANoeud || !FResultatSaisie) return false;
  const bool erreur = FResultatSaisie->EstErreur();
  const bool critique = FResultatSaisie->EstErreurCritique();
  const bool annulation = FResultatSaisie->EstAnnulation();
  const bool succes = FResultatSaisie->EstSucces();
  if (!erreur && !critique && !annulation && !succes) return true;
  const TXmlUtilitaireProduit xml;
  const IXMLNode message = xml.CreerNoeud(ANoeud, erreur || critique ? u"MessageErreur"
                                                  : annulation       ? u"MessageAnnulation"
                                                                     : u"MessageSucces",
                                          -1, ChaineVue());
  // A critical error tells the browser nothing more: its detail is the main
  // server's business.
  if (!critique) {
    EcrireDetails(message, FResultatSaisie);
    if (annulation || succes) EcrireArticles(ANoeud, FResultatSaisie);
  }
  return true;
}

Chaine TTraitementReponseSaisie::GetDetail(const IPtr<IResultatSaisieHttp>&) { return Chaine(); }

void TTraitementReponseSaisie::EcrireArticle(const IXMLNode&, const IPtr<IResultatSaisieHttp>&) {}

void TTraitementReponseSaisie::EcrireDetails(const IXMLNode& ANoeud, const IPtr<IResultatSaisieHttp>& AResultat) {
  IXMLNode parent = ANoeud;
  const Chaine detail = GetDetail(AResultat);
  if (!detail.empty()) parent = TXmlUtilitaireProduit().CreerNoeud(ANoeud, u"Detail", -1, detail);
  const bool erreur = AResultat->EstErreur();
  const bool annulation = AResultat->EstAnnulation();
  for (const IPtr<IResultat>& sousResultat : AResultat->GetResultats()) {
    const IPtr<IResultatSaisieHttp> saisie = Supports<IResultatSaisieHttp>(sousResultat);
    if (!saisie) continue;
    if ((erreur && saisie->EstErreur()) || (annulation && saisie->EstAnnulation())) EcrireDetails(parent, saisie);
  }
}

void TTraitementReponseSaisie::EcrireArticles(const IXMLNode& ANoeud, const IPtr<IResultatSaisieHttp>& AResultat) {
  for (const IPtr<IResultat>& sousResultat : AResultat->GetResultats()) {
    const IPtr<IResultatSaisieHttp> saisie = Supports<IResultatSaisieHttp>(sousResultat);
    if (saisie && saisie->EstSucces()) EcrireArticle(ANoeud, saisie);
  }
}
