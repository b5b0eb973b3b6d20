#include "foundation/XMLUtils.h"

#include <algorithm>
#include <utility>

#include "platform/Chaines.h"
#include "platform/Conversions.h"

MK_DEFINIR_CLASSE(TXMLFormateur, TObject, nullptr)

namespace XMLUtils {

std::vector<IDOMNode> SelectionnerNoeuds(const IDOMNode& ANoeud, const Chaine& AChemin) {
  return ANoeud.SelectionnerNoeuds(AChemin);
}

IDOMNode SelectionnerNoeud(const IDOMNode& ANoeud, const Chaine& AChemin) {
  return ANoeud.SelectionnerNoeud(AChemin);
}

bool ExisteNoeud(const IDOMNode& ANoeud, const Chaine& AChemin) {
  return static_cast<bool>(SelectionnerNoeud(ANoeud, AChemin));
}

Chaine ValeurNoeud(const IDOMNode& ANoeud, const Chaine& AChemin) {
  return SelectionnerNoeud(ANoeud, AChemin).ValeurNoeud();
}

Chaine TexteDuNoeud(const IDOMNode& ANoeud) { return ValeurNoeud(ANoeud, u"text()"); }

Chaine LireTexte(const IDOMNode& ANoeud, const Chaine& AChemin, const Chaine& ADefaut) {
  const IDOMNode noeud = SelectionnerNoeud(ANoeud, AChemin);
  return noeud ? TexteDuNoeud(noeud) : ADefaut;
}

uint32_t LireEntier(const IDOMNode& ANoeud, const Chaine& AChemin, uint32_t ADefaut) {
  int64_t valeur = 0;
  if (!TryStrToInt64(LireTexte(ANoeud, AChemin, Chaine()), valeur) || valeur < 0 || valeur > 0xFFFFFFFFll)
    return ADefaut;
  return static_cast<uint32_t>(valeur);
}

bool LireBooleen(const IDOMNode& ANoeud, const Chaine& AChemin, bool ADefaut) {
  const Chaine texte = LireTexte(ANoeud, AChemin, Chaine());
  if (texte.empty()) return ADefaut;
  return SameText(texte, u"true");
}

void EcrireAttribut(const IDOMNode& ANoeud, const Chaine& ANom, const Variant& AValeur) {
  if (!ANoeud.EstElement()) return;
  if (VarIsNull(AValeur))
    ANoeud.SupprimerAttribut(ANom);
  else
    ANoeud.EcrireAttribut(ANom, VarToStr(AValeur));
}

void AjouterElement(const IDOMNode& APere, const Chaine& ANom, const Chaine& ATexte, IDOMElement& AElement) {
  const IDOMDocument document = APere.Document();
  IDOMElement element = document.CreerElement(ANom);
  if (!ATexte.empty()) element.AjouterEnfant(document.CreerTexte(ATexte));
  APere.AjouterEnfant(element);
  AElement = element;
}

void AjouterElementBooleen(const IDOMNode& APere, const Chaine& ANom, bool AValeur, IDOMElement& AElement) {
  AjouterElement(APere, ANom, AValeur ? u"true" : u"false", AElement);
}

void AjouterElementEntier(const IDOMNode& APere, const Chaine& ANom, int64_t AValeur, IDOMElement& AElement) {
  AjouterElement(APere, ANom, IntToStr(AValeur), AElement);
}

}  // namespace XMLUtils

namespace {

Chaine Tabulations(int32_t ANombre) { return StringOfChar(u'\t', ANombre); }

Chaine Alinea(int32_t AProfondeur) { return u"\r\n" + Tabulations(AProfondeur); }

bool EstTexte(const IDOMNode& ANoeud) { return ANoeud.TypeNoeud() == TEXT_NODE; }
bool EstCommentaire(const IDOMNode& ANoeud) { return ANoeud.TypeNoeud() == COMMENT_NODE; }

IDOMNode EnfantA(const IDOMNode& APere, int32_t APosition) {
  if (APosition < 0) return IDOMNode();
  IDOMNode e = APere.PremierEnfant();
  for (int32_t i = 0; e && i < APosition; ++i) e = e.Suivant();
  return e;
}

// Removes ANode and, when it stands between two text nodes, the one before
// it, so that the line it stood on goes with it.
void RetirerAvecSaLigne(const IDOMNode& ANode) {
  const IDOMNode pere = ANode.Parent();
  const IDOMNode avant = ANode.Precedent();
  const IDOMNode apres = ANode.Suivant();
  if (avant && apres && EstTexte(avant) && EstTexte(apres)) pere.RetirerEnfant(avant);
  pere.RetirerEnfant(ANode);
}

// Removes the text nodes between two siblings, ADebut before AFin.
void RetirerTextesEntre(const IDOMNode& ADebut, const IDOMNode& AFin) {
  const IDOMNode pere = ADebut.Parent();
  for (IDOMNode e = ADebut.Suivant(); e && !(e == AFin);) {
    const IDOMNode suivant = e.Suivant();
    if (EstTexte(e)) pere.RetirerEnfant(e);
    e = suivant;
  }
}

}  // namespace

int32_t TXMLFormateur::Indentation(const IDOMNode& ANode) {
  int32_t pas = 0;
  for (IDOMNode n = ANode; n && n.TypeNoeud() != DOCUMENT_NODE; n = n.Parent()) ++pas;
  return pas - 1;
}

void TXMLFormateur::AjouterElement(const IDOMNode& ANodePere, const IDOMNode& ANodeSource, IDOMNode& ANode,
                                   const IDOMNode& ANodeBefore) {
  const int32_t profondeur = Indentation(ANodePere);
  const IDOMDocument document = ANodePere.Document();
  if (!ANodePere.AEnfants()) {
    ANodePere.AjouterEnfant(document.CreerTexte(Alinea(profondeur + 1)));
  } else if (!ANodeBefore) {
    // The blank before the parent's closing tag becomes the new child's.
    const IDOMNode dernier = ANodePere.DernierEnfant();
    if (EstTexte(dernier)) dernier.SetValeurNoeud(dernier.ValeurNoeud() + u"\t");
  }
  if (ANodeBefore) {
    ANodePere.InsererAvant(ANodeSource, ANodeBefore);
    ANodePere.InsererAvant(document.CreerTexte(Alinea(profondeur + 1)), ANodeBefore);
  } else {
    ANodePere.AjouterEnfant(ANodeSource);
    ANodePere.AjouterEnfant(document.CreerTexte(Alinea(profondeur)));
  }
  ANode = ANodeSource;
}

void TXMLFormateur::AjouterElement(const IDOMNode& ANodePere, const IDOMNode& ANodeSource, IDOMNode& ANode,
                                   int32_t APosition) {
  AjouterElement(ANodePere, ANodeSource, ANode, EnfantA(ANodePere, APosition));
}

void TXMLFormateur::AjouterElement(const IDOMNode& ANodePere, const Chaine& ATagName, IDOMNode& ANode,
                                   int32_t APosition) {
  AjouterElement(ANodePere, ANodePere.Document().CreerElement(ATagName), ANode, APosition);
}

void TXMLFormateur::AjouterElement(const IDOMNode& ANodePere, const Chaine& ATagName, IDOMNode& ANode,
                                   const IDOMNode& ANodeBefore) {
  AjouterElement(ANodePere, ANodePere.Document().CreerElement(ATagName), ANode, ANodeBefore);
}

void TXMLFormateur::AjouterElement(const IDOMNode& ANodePere, const Chaine& ATagName, IDOMNode& ANode,
                                   int32_t APosition, const Chaine& AValeur) {
  const IDOMDocument document = ANodePere.Document();
  const IDOMElement element = document.CreerElement(ATagName);
  element.AjouterEnfant(document.CreerTexte(AValeur));
  AjouterElement(ANodePere, element, ANode, APosition);
}

void TXMLFormateur::AjouterCommentaire(const IDOMNode& ANodePere, const Chaine& Commentaire, IDOMNode& ANode,
                                       const IDOMNode& ANodeBefore) {
  const Chaine texte = Commentaire == u"*" ? StringOfChar(u'*', 69 - 4 * Indentation(ANodePere))
                                           : StringReplace(Commentaire, u"--", u"==", true, false);
  AjouterElement(ANodePere, ANodePere.Document().CreerCommentaire(texte), ANode, ANodeBefore);
}

void TXMLFormateur::AjouterCommentaireTitre(const IDOMNode& ANodePere, const Chaine& Commentaire,
                                            const IDOMNode& ANodeBefore) {
  IDOMNode noeud;
  AjouterCommentaire(ANodePere, u"*", noeud, ANodeBefore);
  if (!Commentaire.empty()) {
    const int32_t blancs = 65 - 4 * Indentation(ANodePere) - static_cast<int32_t>(Commentaire.size());
    AjouterCommentaire(ANodePere, u"  " + Commentaire + u"  " + StringOfChar(u' ', blancs), noeud, ANodeBefore);
  }
  AjouterCommentaire(ANodePere, u"*", noeud, ANodeBefore);
}

void TXMLFormateur::AjouterXML(const IDOMNode& ANodePere, const Chaine& AContenu) {
  const IDOMDocument source = TDocumentXml::Creer();
  source.ChargerXml(u"<root>" + AContenu + u"</root>");
  const IDOMDocument cible = ANodePere.Document();
  IDOMNode noeud;
  for (const IDOMNode& enfant : source.ElementDocument().Enfants())
    AjouterElement(ANodePere, cible.ImporterNoeud(enfant, true), noeud);
}

void TXMLFormateur::SupprimerElement(const IDOMNode& ANode) {
  const IDOMNode pere = ANode.Parent();
  if (!pere) return;
  const IDOMNode precedent = ANode.Precedent();
  const IDOMNode suivant = ANode.Suivant();
  if (!suivant && precedent && EstTexte(precedent)) {
    precedent.SetValeurNoeud(Alinea(Indentation(pere)));
    pere.RetirerEnfant(ANode);
    return;
  }
  IDOMNode avant = precedent;
  while (avant && EstTexte(avant)) avant = avant.Precedent();
  IDOMNode apres = suivant;
  while (apres && EstTexte(apres)) apres = apres.Suivant();
  const bool commentaireAvant = avant && EstCommentaire(avant);
  const bool commentaireApres = apres && EstCommentaire(apres);
  if (commentaireApres && (commentaireAvant || !precedent)) {
    RetirerTextesEntre(ANode, apres);
    SupprimerElement(apres);
  } else if (commentaireAvant && !suivant) {
    RetirerTextesEntre(avant, ANode);
    SupprimerElement(avant);
  }
  RetirerAvecSaLigne(ANode);
}

void TXMLFormateur::DeplacerElement(const IDOMNode& ANode, int32_t APosition) {
  const IDOMNode pere = ANode.Parent();
  const IDOMNode suivant = ANode.Suivant();
  const IDOMNode precedent = ANode.Precedent();
  IDOMNode commentaire;
  IDOMNode entre;
  if (suivant && EstCommentaire(suivant)) {
    commentaire = suivant;
  } else if (suivant && EstTexte(suivant) && EstCommentaire(suivant.Suivant())) {
    commentaire = suivant.Suivant();
    entre = suivant;
  } else if (precedent && EstCommentaire(precedent)) {
    commentaire = precedent;
  } else if (precedent && EstTexte(precedent) && EstCommentaire(precedent.Precedent())) {
    commentaire = precedent.Precedent();
    entre = precedent;
  }
  IDOMNode noeud;
  if (commentaire) {
    if (entre) pere.RetirerEnfant(entre);
    AjouterElement(pere, commentaire, noeud, APosition);
  }
  AjouterElement(pere, ANode.Cloner(true), noeud, APosition);
  SupprimerElement(ANode);
}

bool TXMLFormateur::TrierNoeudsFils(const IDOMNode& ANodePere, const Chaine& AAttribut) {
  bool deplace = false;
  for (bool recommencer = true; recommencer;) {
    recommencer = false;
    // The values met so far, sorted, with the position of their element.
    std::vector<std::pair<Chaine, int32_t>> valeurs;
    int32_t position = 0;
    for (IDOMNode e = ANodePere.PremierEnfant(); e; e = e.Suivant(), ++position) {
      if (!e.EstElement()) continue;
      Chaine valeur;
      e.LireAttribut(AAttribut, valeur);
      const auto suivante = std::upper_bound(
          valeurs.begin(), valeurs.end(), valeur,
          [](const Chaine& AValeur, const std::pair<Chaine, int32_t>& AEntree) {
            return AnsiCompareText(AValeur, AEntree.first) < 0;
          });
      if (suivante != valeurs.end()) {
        DeplacerElement(e, suivante->second);
        deplace = true;
        recommencer = true;
        break;
      }
      valeurs.emplace(suivante, std::move(valeur), position);
    }
  }
  return deplace;
}
