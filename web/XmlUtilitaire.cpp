#include "web/XmlUtilitaire.h"

#include "foundation/FluxTexte.h"
#include "http/HttpChaine.h"

MK_DEFINIR_CLASSE(TXmlUtilitaire, TObject, nullptr)

namespace {

// Only elements are looked up by name: a text node's "#text" is never an
// element's name, nor is a processing instruction's target.
bool EstElementNomme(const IXMLNode& ANoeud, ChaineVue ANom) {
  return ANoeud.TypeNoeud() == ELEMENT_NODE && ANoeud.NomNoeud() == ANom;
}

IXMLNode ProchainElementNomme(IXMLNode ANoeud, ChaineVue ANom) {
  while (ANoeud && !EstElementNomme(ANoeud, ANom)) ANoeud = ANoeud.Suivant();
  return ANoeud;
}

}  // namespace

IXMLNode TXmlUtilitaire::NoeudNomme(const IXMLNode& ANoeud, ChaineVue ANom) {
  if (ANom.empty()) return ANoeud;
  if (!ANoeud) return IXMLNode();
  return ProchainElementNomme(ANoeud.PremierEnfant(), ANom);
}

void TXmlUtilitaire::AjouterTexte(const IXMLNode& AElement, ChaineVue ATexte, bool ACDATA) {
  const IXMLDocument document = AElement.Document();
  IXMLNode texte;
  try {
    texte = ACDATA ? document.CreerCDATA(ATexte) : document.CreerTexte(ATexte);
  } catch (const EXMLDocError&) {
    // A character XML cannot hold (a control character, a lone surrogate):
    // the value is written empty rather than failing the whole answer.
    texte = ACDATA ? document.CreerCDATA(ChaineVue()) : document.CreerTexte(ChaineVue());
  }
  AElement.AjouterEnfant(texte);
}

void TXmlUtilitaire::GetFirst(IXMLNode& ANoeudCourant, const IXMLNode& ANoeud, ChaineVue ANom) const {
  ANoeudCourant = IXMLNode();
  if (!ANoeud || ANom.empty()) return;
  ANoeudCourant = ProchainElementNomme(ANoeud.PremierEnfant(), ANom);
}

void TXmlUtilitaire::GetNext(IXMLNode& ANoeudCourant, const IXMLNode& ANoeud, ChaineVue ANom) const {
  if (!ANoeudCourant || !ANoeud || ANoeudCourant.Parent() != ANoeud) {
    ANoeudCourant = IXMLNode();
    return;
  }
  ANoeudCourant = ProchainElementNomme(ANoeudCourant.Suivant(), ANom);
}

uint32_t TXmlUtilitaire::GetNbrNoeuds(const IXMLNode& ANoeud, ChaineVue ANom) const {
  uint32_t nombre = 0;
  if (!ANoeud) return nombre;
  for (IXMLNode enfant = ANoeud.PremierEnfant(); enfant; enfant = enfant.Suivant())
    if (ANom.empty() || EstElementNomme(enfant, ANom)) ++nombre;
  return nombre;
}

bool TXmlUtilitaire::Existe(const IXMLNode& ANoeud, ChaineVue ANom) const {
  return ANoeud && ProchainElementNomme(ANoeud.PremierEnfant(), ANom);
}

bool TXmlUtilitaire::ExisteContenu(const IXMLNode& ANoeud, ChaineVue ANom) const {
  const IXMLNode noeud = NoeudNomme(ANoeud, ANom);
  return noeud && !noeud.Texte().empty();
}

bool TXmlUtilitaire::ExisteNoeudsEnfants(const IXMLNode& ANoeud) const { return ANoeud && ANoeud.AEnfants(); }

IXMLNode TXmlUtilitaire::AjouterNoeud(const IXMLNode& APere, ChaineVue ANom) const {
  return APere.AjouterEnfant(APere.Document().CreerElement(ANom));
}

IXMLNode TXmlUtilitaire::CreerNoeudTexte(const IXMLNode& APere, ChaineVue ANom, ChaineVue ATexte) const {
  const IXMLNode element = AjouterNoeud(APere, ANom);
  AjouterTexte(element, ATexte, false);
  return element;
}

IXMLNode TXmlUtilitaire::CreerNoeudCDATA(const IXMLNode& APere, ChaineVue ANom, ChaineVue ATexte) const {
  const IXMLNode element = AjouterNoeud(APere, ANom);
  AjouterTexte(element, ATexte, true);
  return element;
}

bool TXmlUtilitaire::AjouterAttribut(const IXMLNode& APere, ChaineVue ANom, ChaineVue ANomAttribut,
                                     const Variant& AAttribut) const {
  const IXMLNode noeud = NoeudNomme(APere, ANom);
  if (!noeud) return false;
  noeud.EcrireAttribut(ANomAttribut, VarToStr(AAttribut));
  return true;
}

bool TXmlUtilitaire::GetNoeud(IXMLNode& ANoeud, const IXMLNode& APere, ChaineVue ANom) const {
  ANoeud = NoeudNomme(APere, ANom);
  return static_cast<bool>(ANoeud);
}

bool TXmlUtilitaire::GetNoeudTexte(Chaine& ATexte, const IXMLNode& ANoeud, ChaineVue ANom) const {
  ATexte.clear();
  const IXMLNode noeud = NoeudNomme(ANoeud, ANom);
  if (!noeud) return false;
  ATexte = FluxTexte::AjusterFinsDeLigne(noeud.Texte(), 0);
  return true;
}

bool TXmlUtilitaire::GetAttribut(Chaine& AAttribut, const IXMLNode& APere, ChaineVue ANom,
                                 ChaineVue ANomAttribut) const {
  AAttribut.clear();
  try {
    const IXMLNode noeud = NoeudNomme(APere, ANom);
    if (!noeud) return false;
    noeud.LireAttribut(ANomAttribut, AAttribut);
    return true;
  } catch (const Exception&) {
    // Reading an attribute of a node that carries none (a text node, say)
    // is a missing value to the caller, not a failure of the request.
    AAttribut.clear();
    return false;
  }
}

bool TXmlUtilitaire::GetCardinalAttribut(uint32_t& AAttribut, const IXMLNode& APere, ChaineVue ANom,
                                         ChaineVue ANomAttribut) const {
  Chaine texte;
  const bool resultat = GetAttribut(texte, APere, ANom, ANomAttribut);
  AAttribut = _THttpChaine::StringToCardinal(texte);
  return resultat;
}

bool TXmlUtilitaire::GetIntegerAttribut(int32_t& AAttribut, const IXMLNode& APere, ChaineVue ANom,
                                        ChaineVue ANomAttribut) const {
  Chaine texte;
  const bool resultat = GetAttribut(texte, APere, ANom, ANomAttribut);
  AAttribut = _THttpChaine::StringToInteger(texte);
  return resultat;
}

void TXmlUtilitaire::DetruireNoeud(const IXMLNode& ANoeud, ChaineVue ANom) const {
  if (ANom.empty()) {
    const IXMLNode parent = ANoeud.Parent();
    if (parent) parent.RetirerEnfant(ANoeud);
    return;
  }
  const IXMLNode enfant = NoeudNomme(ANoeud, ANom);
  if (enfant) ANoeud.RetirerEnfant(enfant);
}
