#include "web/XmlUtilitaireXi.h"

#include "datacore/IndexXi.h"
#include "datacore/XiClientServeur.h"
#include "foundation/ArrayOfNumero.h"
#include "foundation/FluxTexte.h"
#include "http/HttpChaine.h"
#include "platform/Conversions.h"

MK_DEFINIR_CLASSE(TXmlUtilitaireXi, TXmlUtilitaire, nullptr)

namespace {

constexpr char16_t kXiAttributGenre[] = u"G";
constexpr char16_t kXiAttributNumero[] = u"N";
constexpr char16_t kXiAttributPosition[] = u"P";
constexpr char16_t kXiAttributLibelle[] = u"L";
constexpr char16_t kXiAttributEtat[] = u"E";
constexpr char16_t kXiAttributIndice[] = u"I";

// A label XML cannot carry (a control character typed into a name) is
// written empty rather than failing the whole answer.
void EcrireLibelleXi(const IXMLNode& ANoeud, ChaineVue ALibelle) {
  try {
    ANoeud.EcrireAttribut(kXiAttributLibelle, ALibelle);
  } catch (const EXMLDocError&) {
    ANoeud.EcrireAttribut(kXiAttributLibelle, ChaineVue());
  }
}

// The element children of ANoeud, those named ANom only when it is given.
template <class TVisiteur>
void ParcourirEnfantsXi(const IXMLNode& ANoeud, ChaineVue ANom, TVisiteur AVisiteur) {
  if (!ANoeud) return;
  for (IXMLNode enfant = ANoeud.PremierEnfant(); enfant; enfant = enfant.Suivant())
    if (enfant.TypeNoeud() == ELEMENT_NODE && (ANom.empty() || enfant.NomNoeud() == ANom)) AVisiteur(enfant);
}

}  // namespace

TXmlUtilitaireXi::TXmlUtilitaireXi(TBaseXi* ABaseXi, TXiClientServeur_* AXi, TIndexComparaison_* AIndex)
    : FBaseXi(ABaseXi), FXi(AXi), FIndex(AIndex) {}

Chaine TXmlUtilitaireXi::StrLibelle(uint32_t) const { return Chaine(); }

// ------------------------------------------------------------------ builders

IXMLNode TXmlUtilitaireXi::CreerNoeud(const IXMLNode& APere, ChaineVue ANom, uint32_t ANumero, int32_t AGenre,
                                      ChaineVue ALibelle, bool AAvecIndex, bool AAvecDoublon) const {
  const Chaine libelle = ALibelle.empty() ? StrLibelle(ANumero) : Chaine(ALibelle);
  const uint32_t ident = ANumero == 0 ? 0 : FXi->GetIdentDeNumero(ANumero);
  int32_t position = -1;
  if (AAvecIndex && FIndex != nullptr) position = FIndex->RangDeNumero(ANumero);
  if (!AAvecDoublon) {
    const IXMLNode existant = GetNoeudParIdent(APere, ANom, ident);
    if (existant) return existant;
  }
  const IXMLNode noeud = AjouterNoeud(APere, ANom);
  if (AGenre >= 0) noeud.EcrireAttribut(kXiAttributGenre, IntToStr(AGenre));
  noeud.EcrireAttribut(kXiAttributNumero, UIntToStr(ident));
  if (position >= 0) noeud.EcrireAttribut(kXiAttributPosition, IntToStr(position));
  if (!libelle.empty()) EcrireLibelleXi(noeud, libelle);
  return noeud;
}

IXMLNode TXmlUtilitaireXi::CreerCategorie(const IXMLNode& APere, ChaineVue ANom, int32_t AGenre, int64_t ANumero,
                                          ChaineVue ALibelle, int32_t APosition, bool) const {
  const IXMLNode noeud = AjouterNoeud(APere, ANom);
  if (AGenre >= 0) noeud.EcrireAttribut(kXiAttributGenre, IntToStr(AGenre));
  if (ANumero >= 0) noeud.EcrireAttribut(kXiAttributNumero, IntToStr(ANumero));
  if (APosition >= 0) noeud.EcrireAttribut(kXiAttributPosition, IntToStr(APosition));
  if (!ALibelle.empty()) EcrireLibelleXi(noeud, ALibelle);
  return noeud;
}

// ------------------------------------------------------------------- lookups

bool TXmlUtilitaireXi::GetNumeroNoeud(uint32_t& ANumero, const IXMLNode& ANoeud, ChaineVue ANom) const {
  ANumero = 0;
  try {
    uint32_t ident = 0;
    if (!GetCardinalAttribut(ident, ANoeud, ANom, kXiAttributNumero)) return false;
    if (ident == 0) return true;
    ANumero = FXi->GetNumeroDIdent(ident);
    return FXi->ArticleExiste(ANumero);
  } catch (const Exception&) {
    // An ident the table cannot look up is a stale one to the request.
    return false;
  }
}

IXMLNode TXmlUtilitaireXi::GetNoeudParNumero(const IXMLNode& APere, ChaineVue ANom, uint32_t ANumero) const {
  try {
    return GetNoeudParIdent(APere, ANom, ANumero == 0 ? 0 : FXi->GetIdentDeNumero(ANumero));
  } catch (const Exception&) {
    return IXMLNode();
  }
}

bool TXmlUtilitaireXi::ExisteNumero(const IXMLNode& APere, ChaineVue ANom, uint32_t ANumero) const {
  return static_cast<bool>(GetNoeudParNumero(APere, ANom, ANumero));
}

IXMLNode TXmlUtilitaireXi::GetNoeudParIdent(const IXMLNode& APere, ChaineVue ANom, uint32_t AIdent) const {
  try {
    IXMLNode noeud;
    for (GetFirst(noeud, APere, ANom); noeud; GetNext(noeud, APere, ANom)) {
      Chaine texte;
      if (noeud.LireAttribut(kXiAttributNumero, texte) && _THttpChaine::StringToCardinal(texte) == AIdent) return noeud;
    }
  } catch (const Exception&) {
    // A lookup that fails finds nothing.
  }
  return IXMLNode();
}

IXMLNode TXmlUtilitaireXi::GetCategorie(const IXMLNode& ANoeud, ChaineVue ANom) const {
  try {
    return NoeudNomme(ANoeud, ANom);
  } catch (const Exception&) {
    return IXMLNode();
  }
}

IXMLNode TXmlUtilitaireXi::GetCategorieParGenre(const IXMLNode& APere, ChaineVue ANom, uint32_t AGenre) const {
  try {
    IXMLNode noeud;
    for (GetFirst(noeud, APere, ANom); noeud; GetNext(noeud, APere, ANom)) {
      uint32_t genre = 0;
      if (GetGenre(genre, noeud, ChaineVue()) && genre == AGenre) return noeud;
    }
  } catch (const Exception&) {
    // A lookup that fails finds nothing.
  }
  return IXMLNode();
}

IXMLNode TXmlUtilitaireXi::GetCategorieParLibelle(const IXMLNode& APere, ChaineVue ANom, ChaineVue ALibelle) const {
  try {
    IXMLNode noeud;
    for (GetFirst(noeud, APere, ANom); noeud; GetNext(noeud, APere, ANom)) {
      Chaine libelle;
      if (GetLibelle(libelle, noeud, ChaineVue()) && libelle == ALibelle) return noeud;
    }
  } catch (const Exception&) {
    // A lookup that fails finds nothing.
  }
  return IXMLNode();
}

// ------------------------------------------------------------------- getters

bool TXmlUtilitaireXi::GetLibelle(Chaine& ALibelle, const IXMLNode& ANoeud, ChaineVue ANom) const {
  ALibelle.clear();
  try {
    const IXMLNode noeud = NoeudNomme(ANoeud, ANom);
    if (noeud) noeud.LireAttribut(kXiAttributLibelle, ALibelle);
    ALibelle = FluxTexte::AjusterFinsDeLigne(ALibelle, 0);
    return true;
  } catch (const Exception&) {
    ALibelle.clear();
    return false;
  }
}

bool TXmlUtilitaireXi::GetGenre(uint32_t& AGenre, const IXMLNode& ANoeud, ChaineVue ANom) const {
  return GetCardinalAttribut(AGenre, ANoeud, ANom, kXiAttributGenre);
}

bool TXmlUtilitaireXi::GetIndice(uint32_t& AIndice, const IXMLNode& ANoeud, ChaineVue ANom) const {
  return GetCardinalAttribut(AIndice, ANoeud, ANom, kXiAttributIndice);
}

bool TXmlUtilitaireXi::GetPosition(uint32_t& APosition, const IXMLNode& ANoeud, ChaineVue ANom) const {
  return GetCardinalAttribut(APosition, ANoeud, ANom, kXiAttributPosition);
}

bool TXmlUtilitaireXi::GetEtat(TypeXmlEtatNoeud& AEtat, const IXMLNode& ANoeud, ChaineVue ANom) const {
  AEtat = XmlEtatNoeud_Aucun;
  uint32_t etat = 0;
  const bool resultat = GetCardinalAttribut(etat, ANoeud, ANom, kXiAttributEtat);
  if (etat >= XmlEtatNoeud_Creation && etat <= XmlEtatNoeud_Suppression) AEtat = static_cast<TypeXmlEtatNoeud>(etat);
  return resultat;
}

// --------------------------------------------------------------------- lists

TypeListeCardinal TXmlUtilitaireXi::GetListeIdents(const IXMLNode& ANoeud, ChaineVue ANom,
                                                   const ListeXmlEtatNoeud& AEtats) const {
  TypeListeCardinal idents;
  ParcourirEnfantsXi(ANoeud, ANom, [&](const IXMLNode& AEnfant) {
    uint32_t ident = 0;
    GetCardinalAttribut(ident, AEnfant, ChaineVue(), kXiAttributNumero);
    if (ident == 0) return;
    TypeXmlEtatNoeud etat = XmlEtatNoeud_Aucun;
    GetEtat(etat, AEnfant, ChaineVue());
    if (AEtats.EstVide() || AEtats.Contient(etat)) idents.Ajouter(ident);
  });
  return idents;
}

bool TXmlUtilitaireXi::GetListeNumeroNoeud(TypeListeCardinal& AListe, const IXMLNode& ANoeud, ChaineVue ANom,
                                           const ListeXmlEtatNoeud& AEtats) const {
  const TypeListeCardinal idents = GetListeIdents(ANoeud, ANom, AEtats);
  for (int32_t i = 0; i < idents.Count(); ++i) {
    const uint32_t numero = FXi->GetNumeroDIdent(idents.Element(i));
    if (numero != 0) AListe.Ajouter(numero);
  }
  return true;
}

bool TXmlUtilitaireXi::GetListeNumeroNoeud(TypeEnsembleCardinal& AEnsemble, const IXMLNode& ANoeud, ChaineVue ANom,
                                           const ListeXmlEtatNoeud& AEtats) const {
  AEnsemble.Vider();
  const TypeListeCardinal idents = GetListeIdents(ANoeud, ANom, AEtats);
  for (int32_t i = 0; i < idents.Count(); ++i) {
    const uint32_t numero = FXi->GetNumeroDIdent(idents.Element(i));
    if (numero != 0) AEnsemble.Ajouter(numero);
  }
  return true;
}

bool TXmlUtilitaireXi::GetListeNumeroNoeud(TArrayOfNumero& ATableau, const IXMLNode& ANoeud, ChaineVue ANom) const {
  const TypeListeCardinal idents = GetListeIdents(ANoeud, ANom, ListeXmlEtatNoeud());
  for (int32_t i = 0; i < idents.Count(); ++i) {
    const uint32_t numero = FXi->GetNumeroDIdent(idents.Element(i));
    if (numero != 0) ATableau.Ajouter(numero);
  }
  return true;
}

// ------------------------------------------------------------------- setters

bool TXmlUtilitaireXi::SetIdent(uint32_t AIdent, const IXMLNode& ANoeud, ChaineVue ANom) const {
  return AjouterAttribut(ANoeud, ANom, kXiAttributNumero, Variant(UIntToStr(AIdent)));
}

bool TXmlUtilitaireXi::SetNumeroNoeud(uint32_t ANumero, const IXMLNode& ANoeud, ChaineVue ANom) const {
  return SetIdent(ANumero == 0 ? 0 : FXi->GetIdentDeNumero(ANumero), ANoeud, ANom);
}

bool TXmlUtilitaireXi::RemplacerNumerosVirtuelsDeNumeroDeNoeud(const IXMLNode& ACible, uint32_t ANumeroCree,
                                                               const IXMLNode& ASource, ChaineVue ANomSource) const {
  int32_t virtuel = 0;
  GetIntegerAttribut(virtuel, ASource, ANomSource, kXiAttributNumero);
  if (virtuel >= 0) return false;
  RemplacerDansDescendants(ACible, virtuel, ANumeroCree == 0 ? 0 : FXi->GetIdentDeNumero(ANumeroCree));
  return true;
}

void TXmlUtilitaireXi::RemplacerDansDescendants(const IXMLNode& ANoeud, int32_t AVirtuel, uint32_t AIdent) const {
  ParcourirEnfantsXi(ANoeud, ChaineVue(), [&](const IXMLNode& AEnfant) {
    Chaine texte;
    if (AEnfant.LireAttribut(kXiAttributNumero, texte) && _THttpChaine::StringToInteger(texte) == AVirtuel)
      AEnfant.EcrireAttribut(kXiAttributNumero, UIntToStr(AIdent));
    RemplacerDansDescendants(AEnfant, AVirtuel, AIdent);
  });
}
