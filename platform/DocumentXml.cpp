#include "platform/DocumentXml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <cstdint>
#include <mutex>
#include <new>
#include <unordered_set>

#include "platform/Flux.h"
#include "platform/Format.h"
#include "platform/RessourcesPlateforme.h"

MK_DEFINIR_CLASSE(EXMLDocError, Exception, nullptr)
MK_DEFINIR_CLASSE(EDOMParseError, EXMLDocError, nullptr)

// Each libxml2 node counts in its _private field the TNoeudXml handles that
// refer to it, so that a subtree taken out of the tree can be freed as soon as
// nothing refers to any of its nodes.

struct TDonneesDocumentXml {
  xmlDocPtr FDoc = nullptr;
  // Documents replaced by a later load: their nodes may still be referred to.
  std::vector<xmlDocPtr> FRemplaces;
  // Roots of the subtrees out of the tree (created, removed or copied).
  std::unordered_set<xmlNodePtr> FDetaches;
  bool FDeclaration = false;
  std::string FVersion;
  bool FAvecEncodage = false;
  int FAutonome = -1;  // standalone: -1 absent, 0 "no", 1 "yes"
  // Prefixes bound for XPath selection, with their namespace.
  std::vector<std::pair<std::string, std::string>> FEspacesSelection;

  TDonneesDocumentXml() = default;
  TDonneesDocumentXml(const TDonneesDocumentXml&) = delete;
  TDonneesDocumentXml& operator=(const TDonneesDocumentXml&) = delete;
  ~TDonneesDocumentXml() {
    // Detached nodes first: freeing a node reads its document.
    for (xmlNodePtr n : FDetaches) xmlFreeNode(n);
    for (xmlDocPtr d : FRemplaces) xmlFreeDoc(d);
    xmlFreeDoc(FDoc);
  }

  void Detacher(xmlNodePtr ANoeud) {
    FDetaches.insert(ANoeud);
    Nettoyer();
  }
  // Frees the detached subtrees that no handle refers to.
  void Nettoyer();
};

namespace {

void InitialiserLibxml() {
  static std::once_flag fait;
  std::call_once(fait, [] { xmlInitParser(); });
}

// -- handle counts ----------------------------------------------------------

intptr_t Compte(xmlNodePtr ANoeud) { return reinterpret_cast<intptr_t>(ANoeud->_private); }
void AjouterAuCompte(xmlNodePtr ANoeud, intptr_t ADelta) {
  ANoeud->_private = reinterpret_cast<void*>(Compte(ANoeud) + ADelta);
}

bool SousArbreReference(xmlNodePtr ANoeud) {
  if (Compte(ANoeud) != 0) return true;
  if (ANoeud->type != XML_ELEMENT_NODE) return false;
  for (xmlAttrPtr a = ANoeud->properties; a != nullptr; a = a->next)
    if (SousArbreReference(reinterpret_cast<xmlNodePtr>(a))) return true;
  for (xmlNodePtr e = ANoeud->children; e != nullptr; e = e->next)
    if (SousArbreReference(e)) return true;
  return false;
}

// A copy made by libxml2 must start with no handle counted.
void RemettreComptesAZero(xmlNodePtr ANoeud) {
  ANoeud->_private = nullptr;
  if (ANoeud->type == XML_ELEMENT_NODE)
    for (xmlAttrPtr a = ANoeud->properties; a != nullptr; a = a->next)
      RemettreComptesAZero(reinterpret_cast<xmlNodePtr>(a));
  if (ANoeud->type == XML_ELEMENT_NODE || ANoeud->type == XML_ATTRIBUTE_NODE)
    for (xmlNodePtr e = ANoeud->children; e != nullptr; e = e->next) RemettreComptesAZero(e);
}

// -- texts ------------------------------------------------------------------

xmlNodePtr Nd(void* ANoeud) { return static_cast<xmlNodePtr>(ANoeud); }

const xmlChar* X(const std::string& ATexte) { return reinterpret_cast<const xmlChar*>(ATexte.c_str()); }

Chaine DepuisXml(const xmlChar* ATexte) {
  return ATexte ? DepuisUtf8(reinterpret_cast<const char*>(ATexte)) : Chaine();
}

Chaine LibererEnChaine(xmlChar* ATexte) {
  Chaine resultat = DepuisXml(ATexte);
  xmlFree(ATexte);
  return resultat;
}

[[noreturn]] void Erreur(const TResourceString& AMessage) { throw EXMLDocError(LoadResString(AMessage)); }
[[noreturn]] void Erreur(const TResourceString& AMessage, std::initializer_list<TVarRec> AArguments) {
  throw EXMLDocError(Format(LoadResString(AMessage), AArguments));
}

// Characters XML 1.0 admits: tab, line feed, carriage return, U+0020 and
// above except U+FFFE and U+FFFF (unpaired surrogates are replaced on the
// way to UTF-8).
void VerifierCaracteres(ChaineVue ATexte) {
  for (Char c : ATexte)
    if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0xFFFE || c == 0xFFFF)
      Erreur(rsXmlCaractereInterdit, {static_cast<int>(c)});
}

std::string NomVerifie(ChaineVue ANom) {
  std::string nom = VersUtf8(ANom);
  if (nom.empty() || xmlValidateName(X(nom), 0) != 0) Erreur(rsXmlNomIncorrect, {ANom});
  return nom;
}

void VerifierCommentaire(ChaineVue ATexte) {
  VerifierCaracteres(ATexte);
  if (ATexte.find(u"--") != ChaineVue::npos || (!ATexte.empty() && ATexte.back() == u'-'))
    Erreur(rsXmlCommentaireIncorrect, {ATexte});
}

// -- names ------------------------------------------------------------------

// The name with its prefix, appended where it is written.
void AjouterNomQualifie(std::string& ASortie, xmlNodePtr ANoeud) {
  if ((ANoeud->type == XML_ELEMENT_NODE || ANoeud->type == XML_ATTRIBUTE_NODE) && ANoeud->ns != nullptr &&
      ANoeud->ns->prefix != nullptr) {
    ASortie += reinterpret_cast<const char*>(ANoeud->ns->prefix);
    ASortie += ':';
  }
  if (ANoeud->name != nullptr) ASortie += reinterpret_cast<const char*>(ANoeud->name);
}

std::string NomQualifie(xmlNodePtr ANoeud) {
  std::string nom;
  AjouterNomQualifie(nom, ANoeud);
  return nom;
}

xmlAttrPtr ChercherAttribut(xmlNodePtr AElement, const std::string& ANom) {
  for (xmlAttrPtr a = AElement->properties; a != nullptr; a = a->next)
    if (NomQualifie(reinterpret_cast<xmlNodePtr>(a)) == ANom) return a;
  return nullptr;
}

// -- the text form ----------------------------------------------------------

// The line break (CR LF, CR or LF) that starts at ATexte[AIndice] written
// CR LF, AIndice left on its last character; false, nothing written, when
// none starts there.
bool AjouterSautDeLigne(std::string& ASortie, std::string_view ATexte, size_t& AIndice) {
  const char c = ATexte[AIndice];
  if (c != '\r' && c != '\n') return false;
  ASortie += "\r\n";
  if (c == '\r' && AIndice + 1 < ATexte.size() && ATexte[AIndice + 1] == '\n') ++AIndice;
  return true;
}

// Line breaks (CR LF, CR or LF) become CR LF.
void AjouterLignes(std::string& ASortie, std::string_view ATexte) {
  for (size_t i = 0; i < ATexte.size(); ++i)
    if (!AjouterSautDeLigne(ASortie, ATexte, i)) ASortie += ATexte[i];
}

// The bytes a text or an attribute value cannot hold as they are.
struct TCaracteresAEchapper {
  bool Texte[256] = {};
  bool Attribut[256] = {};
  constexpr TCaracteresAEchapper() {
    for (const char c : {'&', '<', '>', '\r', '\n'}) Texte[static_cast<uint8_t>(c)] = true;
    for (const char c : {'&', '<', '>', '"', '\t', '\n', '\r'}) Attribut[static_cast<uint8_t>(c)] = true;
  }
};
constexpr TCaracteresAEchapper kAEchapper;

// The length of the run from AIndice that needs no escape: a run is copied
// whole rather than byte by byte.
size_t LongueurSansEchappement(std::string_view ATexte, size_t AIndice, const bool (&AAEchapper)[256]) {
  size_t fin = AIndice;
  while (fin < ATexte.size() && !AAEchapper[static_cast<uint8_t>(ATexte[fin])]) ++fin;
  return fin - AIndice;
}

// Escaped, and with its line breaks made CR LF, in one pass: no escape
// holds a line break.
void AjouterTexteEchappe(std::string& ASortie, std::string_view ATexte) {
  for (size_t i = 0; i < ATexte.size(); ++i) {
    const size_t suite = LongueurSansEchappement(ATexte, i, kAEchapper.Texte);
    ASortie.append(ATexte.data() + i, suite);
    i += suite;
    if (i == ATexte.size()) break;
    switch (ATexte[i]) {
      case '&': ASortie += "&amp;"; break;
      case '<': ASortie += "&lt;"; break;
      case '>': ASortie += "&gt;"; break;
      default: AjouterSautDeLigne(ASortie, ATexte, i);
    }
  }
}

void AjouterAttributEchappe(std::string& ASortie, std::string_view ATexte) {
  for (size_t i = 0; i < ATexte.size(); ++i) {
    const size_t suite = LongueurSansEchappement(ATexte, i, kAEchapper.Attribut);
    ASortie.append(ATexte.data() + i, suite);
    i += suite;
    if (i == ATexte.size()) break;
    switch (ATexte[i]) {
      case '&': ASortie += "&amp;"; break;
      case '<': ASortie += "&lt;"; break;
      case '>': ASortie += "&gt;"; break;
      case '"': ASortie += "&quot;"; break;
      case '\t': ASortie += "&#9;"; break;
      case '\n': ASortie += "&#10;"; break;
      default: ASortie += "&#13;"; break;
    }
  }
}

// The value's text node is replaced by hand: xmlNodeSetContent would read
// "&" in the value as the start of an entity.
void RemplacerValeurAttribut(xmlNodePtr AAttribut, const std::string& AValeur) {
  xmlFreeNodeList(AAttribut->children);
  xmlNodePtr texte = xmlNewDocText(AAttribut->doc, X(AValeur));
  texte->parent = AAttribut;
  AAttribut->children = AAttribut->last = texte;
}

std::string_view Contenu(xmlNodePtr ANoeud) {
  return ANoeud->content ? std::string_view(reinterpret_cast<const char*>(ANoeud->content)) : std::string_view();
}

std::string ValeurAttribut(xmlAttrPtr AAttribut) {
  xmlChar* valeur = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(AAttribut));
  std::string resultat = valeur ? reinterpret_cast<const char*>(valeur) : "";
  xmlFree(valeur);
  return resultat;
}

// The value read in place from its one text node (how every value set here
// is held), else gathered into AReserve: no copy for the writer and the
// readers of every request's attributes.
std::string_view ValeurAttributEnPlace(xmlAttrPtr AAttribut, std::string& AReserve) {
  const xmlNodePtr texte = AAttribut->children;
  if (texte != nullptr && texte->next == nullptr && texte->type == XML_TEXT_NODE) return Contenu(texte);
  AReserve = ValeurAttribut(AAttribut);
  return AReserve;
}

void EcrireNoeud(std::string& ASortie, xmlNodePtr ANoeud) {
  switch (ANoeud->type) {
    case XML_ELEMENT_NODE: {
      ASortie += '<';
      AjouterNomQualifie(ASortie, ANoeud);
      for (xmlNsPtr ns = ANoeud->nsDef; ns != nullptr; ns = ns->next) {
        ASortie += " xmlns";
        if (ns->prefix != nullptr) {
          ASortie += ':';
          ASortie += reinterpret_cast<const char*>(ns->prefix);
        }
        ASortie += "=\"";
        if (ns->href != nullptr) AjouterAttributEchappe(ASortie, reinterpret_cast<const char*>(ns->href));
        ASortie += '"';
      }
      std::string reserve;
      for (xmlAttrPtr a = ANoeud->properties; a != nullptr; a = a->next) {
        ASortie += ' ';
        AjouterNomQualifie(ASortie, reinterpret_cast<xmlNodePtr>(a));
        ASortie += "=\"";
        AjouterAttributEchappe(ASortie, ValeurAttributEnPlace(a, reserve));
        ASortie += '"';
      }
      if (ANoeud->children == nullptr) {
        ASortie += "/>";
        break;
      }
      ASortie += '>';
      for (xmlNodePtr e = ANoeud->children; e != nullptr; e = e->next) EcrireNoeud(ASortie, e);
      ASortie += "</";
      AjouterNomQualifie(ASortie, ANoeud);
      ASortie += '>';
      break;
    }
    case XML_TEXT_NODE:
      AjouterTexteEchappe(ASortie, Contenu(ANoeud));
      break;
    case XML_CDATA_SECTION_NODE: {
      // "]]>" cannot stand inside a section: it is split over two.
      std::string contenu(Contenu(ANoeud));
      for (size_t p = contenu.find("]]>"); p != std::string::npos; p = contenu.find("]]>", p + 15))
        contenu.replace(p, 3, "]]]]><![CDATA[>");
      ASortie += "<![CDATA[";
      AjouterLignes(ASortie, contenu);
      ASortie += "]]>";
      break;
    }
    case XML_COMMENT_NODE:
      ASortie += "<!--";
      AjouterLignes(ASortie, Contenu(ANoeud));
      ASortie += "-->";
      break;
    case XML_PI_NODE:
      ASortie += "<?";
      ASortie += NomQualifie(ANoeud);
      if (!Contenu(ANoeud).empty()) {
        ASortie += ' ';
        AjouterLignes(ASortie, Contenu(ANoeud));
      }
      ASortie += "?>";
      break;
    case XML_ATTRIBUTE_NODE:
      ASortie += NomQualifie(ANoeud);
      ASortie += "=\"";
      AjouterAttributEchappe(ASortie, ValeurAttribut(reinterpret_cast<xmlAttrPtr>(ANoeud)));
      ASortie += '"';
      break;
    case XML_ENTITY_REF_NODE:
      ASortie += '&';
      ASortie += NomQualifie(ANoeud);
      ASortie += ';';
      break;
    default:
      break;
  }
}

std::string EcrireDocument(const TDonneesDocumentXml& ADocument, xmlDocPtr ADoc) {
  std::string sortie;
  if (ADoc == ADocument.FDoc && ADocument.FDeclaration) {
    sortie += "<?xml version=\"";
    sortie += ADocument.FVersion;
    sortie += '"';
    if (ADocument.FAvecEncodage) sortie += " encoding=\"UTF-8\"";
    if (ADocument.FAutonome >= 0) sortie += ADocument.FAutonome ? " standalone=\"yes\"" : " standalone=\"no\"";
    sortie += "?>\r\n";
  }
  for (xmlNodePtr n = ADoc->children; n != nullptr; n = n->next) {
    EcrireNoeud(sortie, n);
    sortie += "\r\n";
  }
  return sortie;
}

// -- loading ----------------------------------------------------------------

struct TDeclarationLue {
  bool Presente = false;
  std::string Version;
  bool AvecEncodage = false;
  int Autonome = -1;
};

// The declaration as ASCII, from bytes in UTF-8 or UTF-16 (with or without
// byte-order mark); empty when the text does not start with one.
std::string TexteDeclaration(std::string_view AOctets) {
  size_t debut = 0;
  size_t pas = 1;
  size_t decalage = 0;
  auto commence = [&](std::string_view AMarque) { return AOctets.substr(0, AMarque.size()) == AMarque; };
  if (commence("\xEF\xBB\xBF")) {
    debut = 3;
  } else if (commence("\xFF\xFE")) {
    debut = 2, pas = 2;
  } else if (commence("\xFE\xFF")) {
    debut = 2, pas = 2, decalage = 1;
  } else if (commence(std::string_view("<\0?\0", 4))) {
    pas = 2;
  } else if (commence(std::string_view("\0<\0?", 4))) {
    pas = 2, decalage = 1;
  }
  std::string texte;
  for (size_t i = debut + decalage; i < AOctets.size() && texte.size() < 512; i += pas) {
    texte += AOctets[i];
    if (texte.size() >= 2 && texte.compare(texte.size() - 2, 2, "?>") == 0) break;
  }
  if (texte.size() < 6 || texte.compare(0, 5, "<?xml") != 0 ||
      (texte[5] != ' ' && texte[5] != '\t' && texte[5] != '\r' && texte[5] != '\n'))
    return std::string();
  return texte;
}

// The value of a pseudo-attribute of the declaration; false when absent.
bool PseudoAttribut(const std::string& ADeclaration, const std::string& ANom, std::string& AValeur) {
  size_t p = ADeclaration.find(ANom);
  if (p == std::string::npos) return false;
  p = ADeclaration.find_first_of("\"'", p + ANom.size());
  if (p == std::string::npos) return false;
  const size_t fin = ADeclaration.find(ADeclaration[p], p + 1);
  if (fin == std::string::npos) return false;
  AValeur = ADeclaration.substr(p + 1, fin - p - 1);
  return true;
}

TDeclarationLue LireDeclaration(std::string_view AOctets) {
  TDeclarationLue declaration;
  const std::string texte = TexteDeclaration(AOctets);
  if (texte.empty()) return declaration;
  declaration.Presente = true;
  if (!PseudoAttribut(texte, "version", declaration.Version)) declaration.Version = "1.0";
  std::string valeur;
  declaration.AvecEncodage = PseudoAttribut(texte, "encoding", valeur);
  if (PseudoAttribut(texte, "standalone", valeur)) declaration.Autonome = valeur == "yes" ? 1 : 0;
  return declaration;
}

struct TEtatAnalyse {
  bool FDtd = false;
};

// A document type declaration stops the parse: the program reads no DTD.
void RefuserDtd(void* AContexte, const xmlChar*, const xmlChar*, const xmlChar*) {
  auto* contexte = static_cast<xmlParserCtxtPtr>(AContexte);
  static_cast<TEtatAnalyse*>(contexte->_private)->FDtd = true;
  xmlStopParser(contexte);
}

bool EstTexteBlanc(std::string_view ATexte) {
  return ATexte.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

void RetirerBlancs(xmlNodePtr ANoeud) {
  for (xmlNodePtr e = ANoeud->children; e != nullptr;) {
    xmlNodePtr suivant = e->next;
    if (e->type == XML_TEXT_NODE && EstTexteBlanc(Contenu(e)) && xmlNodeGetSpacePreserve(ANoeud) != 1) {
      xmlUnlinkNode(e);
      xmlFreeNode(e);
    } else if (e->type == XML_ELEMENT_NODE) {
      RetirerBlancs(e);
    }
    e = suivant;
  }
}

Chaine MessageLibxml(const xmlError* AErreur) {
  if (AErreur == nullptr || AErreur->message == nullptr) return Chaine();
  std::string message = AErreur->message;
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' '))
    message.pop_back();
  return DepuisUtf8(message);
}

xmlDocPtr AnalyserXml(std::string_view AOctets, bool ATexteUtf8, bool APreserverBlancs) {
  InitialiserLibxml();
  if (AOctets.size() > kTailleMaxDocumentXml)
    throw EDOMParseError(
        Format(LoadResString(rsXmlDocumentTropVolumineux), {static_cast<int64_t>(kTailleMaxDocumentXml)}));
  xmlParserCtxtPtr contexte = xmlNewParserCtxt();
  if (contexte == nullptr) throw std::bad_alloc();
  TEtatAnalyse etat;
  contexte->_private = &etat;
  contexte->sax->internalSubset = RefuserDtd;
  // No XML_PARSE_NOENT, XML_PARSE_DTDLOAD nor XML_PARSE_HUGE: entities stay
  // unexpanded, no DTD is fetched and libxml2 keeps its depth and size limits.
  int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NODICT | XML_PARSE_BIG_LINES;
  if (ATexteUtf8) options |= XML_PARSE_IGNORE_ENC;
  xmlDocPtr doc = xmlCtxtReadMemory(contexte, AOctets.data(), static_cast<int>(AOctets.size()), nullptr,
                                    ATexteUtf8 ? "UTF-8" : nullptr, options);
  const bool bienForme = doc != nullptr && contexte->wellFormed && !etat.FDtd;
  if (!bienForme) {
    xmlFreeDoc(doc);
    if (etat.FDtd) {
      xmlFreeParserCtxt(contexte);
      throw EDOMParseError(LoadResString(rsXmlDtdRefusee));
    }
    const xmlError* erreur = xmlCtxtGetLastError(contexte);
    const int ligne = erreur ? erreur->line : 0;
    const int colonne = erreur ? erreur->int2 : 0;
    const Chaine raison = MessageLibxml(erreur);
    xmlFreeParserCtxt(contexte);
    throw EDOMParseError(Format(LoadResString(rsXmlDocumentIncorrect), {ligne, colonne, raison}));
  }
  xmlFreeParserCtxt(contexte);
  if (!APreserverBlancs) RetirerBlancs(reinterpret_cast<xmlNodePtr>(doc));
  return doc;
}

// -- tree -------------------------------------------------------------------

xmlNodePtr ElementRacine(xmlDocPtr ADoc) {
  for (xmlNodePtr n = ADoc->children; n != nullptr; n = n->next)
    if (n->type == XML_ELEMENT_NODE) return n;
  return nullptr;
}

// Links ANoeud (out of the tree) under AParent, before AAvant or last.
// libxml2's own insertions merge adjacent text nodes, which would free nodes
// that handles refer to; this one never merges.
void Lier(xmlNodePtr AParent, xmlNodePtr ANoeud, xmlNodePtr AAvant) {
  ANoeud->parent = AParent;
  if (AAvant != nullptr) {
    ANoeud->next = AAvant;
    ANoeud->prev = AAvant->prev;
    if (AAvant->prev != nullptr)
      AAvant->prev->next = ANoeud;
    else
      AParent->children = ANoeud;
    AAvant->prev = ANoeud;
  } else {
    ANoeud->next = nullptr;
    ANoeud->prev = AParent->last;
    if (AParent->last != nullptr)
      AParent->last->next = ANoeud;
    else
      AParent->children = ANoeud;
    AParent->last = ANoeud;
  }
}

}  // namespace

void TDonneesDocumentXml::Nettoyer() {
  for (auto it = FDetaches.begin(); it != FDetaches.end();) {
    if (SousArbreReference(*it)) {
      ++it;
    } else {
      xmlFreeNode(*it);
      it = FDetaches.erase(it);
    }
  }
}

// ---------------------------------------------------------------------------
// TNoeudXml

TNoeudXml::TNoeudXml(std::shared_ptr<TDonneesDocumentXml> ADocument, void* ANoeud)
    : FDocument(ANoeud ? std::move(ADocument) : nullptr), FNoeud(ANoeud) {
  if (FNoeud) AjouterAuCompte(static_cast<xmlNodePtr>(FNoeud), 1);
}

TNoeudXml::TNoeudXml(const TNoeudXml& ANoeud) : FDocument(ANoeud.FDocument), FNoeud(ANoeud.FNoeud) {
  if (FNoeud) AjouterAuCompte(static_cast<xmlNodePtr>(FNoeud), 1);
}

TNoeudXml& TNoeudXml::operator=(const TNoeudXml& ANoeud) {
  if (this != &ANoeud) {
    TNoeudXml copie(ANoeud);
    std::swap(FDocument, copie.FDocument);
    std::swap(FNoeud, copie.FNoeud);
  }
  return *this;
}

TNoeudXml::~TNoeudXml() {
  if (FNoeud) AjouterAuCompte(static_cast<xmlNodePtr>(FNoeud), -1);
}

void TNoeudXml::Exiger() const {
  if (!FNoeud) Erreur(rsXmlNoeudAbsent);
}

int32_t TNoeudXml::TypeNoeud() const {
  if (!FNoeud) return 0;
  switch (Nd(FNoeud)->type) {
    case XML_ELEMENT_NODE: return ELEMENT_NODE;
    case XML_ATTRIBUTE_NODE: return ATTRIBUTE_NODE;
    case XML_TEXT_NODE: return TEXT_NODE;
    case XML_CDATA_SECTION_NODE: return CDATA_SECTION_NODE;
    case XML_PI_NODE: return PROCESSING_INSTRUCTION_NODE;
    case XML_COMMENT_NODE: return COMMENT_NODE;
    case XML_DOCUMENT_NODE: return DOCUMENT_NODE;
    default: return static_cast<int32_t>(Nd(FNoeud)->type);
  }
}

Chaine TNoeudXml::NomNoeud() const {
  if (!FNoeud) return Chaine();
  xmlNodePtr n = Nd(FNoeud);
  switch (n->type) {
    case XML_TEXT_NODE: return u"#text";
    case XML_CDATA_SECTION_NODE: return u"#cdata-section";
    case XML_COMMENT_NODE: return u"#comment";
    case XML_DOCUMENT_NODE: return u"#document";
    default: return DepuisUtf8(NomQualifie(n));
  }
}

Chaine TNoeudXml::ValeurNoeud() const {
  if (!FNoeud) return Chaine();
  xmlNodePtr n = Nd(FNoeud);
  switch (n->type) {
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
      return DepuisUtf8(Contenu(n));
    case XML_ATTRIBUTE_NODE:
      return DepuisUtf8(ValeurAttribut(reinterpret_cast<xmlAttrPtr>(n)));
    default:
      return Chaine();
  }
}

void TNoeudXml::SetValeurNoeud(ChaineVue AValeur) const {
  Exiger();
  xmlNodePtr n = Nd(FNoeud);
  switch (n->type) {
    case XML_COMMENT_NODE:
      VerifierCommentaire(AValeur);
      xmlNodeSetContent(n, X(VersUtf8(AValeur)));
      break;
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_PI_NODE:
      VerifierCaracteres(AValeur);
      xmlNodeSetContent(n, X(VersUtf8(AValeur)));
      break;
    case XML_ATTRIBUTE_NODE:
      VerifierCaracteres(AValeur);
      RemplacerValeurAttribut(n, VersUtf8(AValeur));
      break;
    default:
      break;
  }
}

Chaine TNoeudXml::Texte() const {
  if (!FNoeud) return Chaine();
  return LibererEnChaine(xmlNodeGetContent(Nd(FNoeud)));
}

void TNoeudXml::SetTexte(ChaineVue ATexte) const {
  Exiger();
  xmlNodePtr n = Nd(FNoeud);
  if (n->type != XML_ELEMENT_NODE) {
    SetValeurNoeud(ATexte);
    return;
  }
  VerifierCaracteres(ATexte);
  while (n->children != nullptr) {
    xmlNodePtr enfant = n->children;
    xmlUnlinkNode(enfant);
    FDocument->FDetaches.insert(enfant);
  }
  if (!ATexte.empty()) Lier(n, xmlNewDocText(n->doc, X(VersUtf8(ATexte))), nullptr);
  FDocument->Nettoyer();
}

Chaine TNoeudXml::Xml() const {
  if (!FNoeud) return Chaine();
  xmlNodePtr n = Nd(FNoeud);
  if (n->type == XML_DOCUMENT_NODE) return DepuisUtf8(EcrireDocument(*FDocument, reinterpret_cast<xmlDocPtr>(n)));
  std::string sortie;
  EcrireNoeud(sortie, n);
  return DepuisUtf8(sortie);
}

TNoeudXml TNoeudXml::Parent() const {
  if (!FNoeud || Nd(FNoeud)->type == XML_ATTRIBUTE_NODE) return TNoeudXml();
  return TNoeudXml(FDocument, Nd(FNoeud)->parent);
}

TNoeudXml TNoeudXml::PremierEnfant() const {
  if (!FNoeud || Nd(FNoeud)->type == XML_ATTRIBUTE_NODE) return TNoeudXml();
  return TNoeudXml(FDocument, Nd(FNoeud)->children);
}

TNoeudXml TNoeudXml::DernierEnfant() const {
  if (!FNoeud || Nd(FNoeud)->type == XML_ATTRIBUTE_NODE) return TNoeudXml();
  return TNoeudXml(FDocument, Nd(FNoeud)->last);
}

TNoeudXml TNoeudXml::Precedent() const {
  if (!FNoeud || Nd(FNoeud)->type == XML_ATTRIBUTE_NODE || Nd(FNoeud)->type == XML_DOCUMENT_NODE)
    return TNoeudXml();
  return TNoeudXml(FDocument, Nd(FNoeud)->prev);
}

TNoeudXml TNoeudXml::Suivant() const {
  if (!FNoeud || Nd(FNoeud)->type == XML_ATTRIBUTE_NODE || Nd(FNoeud)->type == XML_DOCUMENT_NODE)
    return TNoeudXml();
  return TNoeudXml(FDocument, Nd(FNoeud)->next);
}

std::vector<TNoeudXml> TNoeudXml::Enfants() const {
  std::vector<TNoeudXml> enfants;
  for (TNoeudXml e = PremierEnfant(); e; e = e.Suivant()) enfants.push_back(e);
  return enfants;
}

int32_t TNoeudXml::NombreEnfants() const {
  int32_t nombre = 0;
  if (FNoeud && Nd(FNoeud)->type != XML_ATTRIBUTE_NODE)
    for (xmlNodePtr e = Nd(FNoeud)->children; e != nullptr; e = e->next) ++nombre;
  return nombre;
}

TDocumentXml TNoeudXml::Document() const { return TDocumentXml(FDocument); }

TNoeudXml TNoeudXml::AjouterEnfant(const TNoeudXml& ANoeud) const { return InsererAvant(ANoeud, TNoeudXml()); }

TNoeudXml TNoeudXml::InsererAvant(const TNoeudXml& ANoeud, const TNoeudXml& AReference) const {
  Exiger();
  ANoeud.Exiger();
  xmlNodePtr parent = Nd(FNoeud);
  xmlNodePtr noeud = Nd(ANoeud.FNoeud);
  xmlNodePtr avant = Nd(AReference.FNoeud);
  const xmlDocPtr doc = FDocument->FDoc;
  if (ANoeud.FDocument != FDocument || noeud->doc != doc || parent->doc != doc)
    Erreur(rsXmlAutreDocument, {ANoeud.NomNoeud()});
  const bool parentDocument = parent->type == XML_DOCUMENT_NODE;
  bool admis = parentDocument || parent->type == XML_ELEMENT_NODE;
  switch (noeud->type) {
    case XML_ELEMENT_NODE:
      if (parentDocument) {
        xmlNodePtr racine = ElementRacine(doc);
        admis = racine == nullptr || racine == noeud;
      }
      break;
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
      admis = admis && !parentDocument;
      break;
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
      break;
    default:
      admis = false;
  }
  for (xmlNodePtr a = parent; admis && a != nullptr; a = a->parent)
    if (a == noeud) admis = false;
  if (!admis) Erreur(rsXmlHierarchieIncorrecte, {ANoeud.NomNoeud(), NomNoeud()});
  if (avant != nullptr && avant->parent != parent) Erreur(rsXmlPasUnEnfant, {AReference.NomNoeud(), NomNoeud()});
  if (avant == noeud) return ANoeud;
  if (noeud->parent != nullptr)
    xmlUnlinkNode(noeud);
  else
    FDocument->FDetaches.erase(noeud);
  Lier(parent, noeud, avant);
  return ANoeud;
}

TNoeudXml TNoeudXml::RetirerEnfant(const TNoeudXml& ANoeud) const {
  Exiger();
  ANoeud.Exiger();
  xmlNodePtr noeud = Nd(ANoeud.FNoeud);
  if (ANoeud.FDocument != FDocument || noeud->parent != Nd(FNoeud) || noeud->type == XML_ATTRIBUTE_NODE)
    Erreur(rsXmlPasUnEnfant, {ANoeud.NomNoeud(), NomNoeud()});
  xmlUnlinkNode(noeud);
  FDocument->Detacher(noeud);
  return ANoeud;
}

TNoeudXml TNoeudXml::Cloner(bool AProfond) const {
  Exiger();
  xmlNodePtr n = Nd(FNoeud);
  if (n->type == XML_DOCUMENT_NODE) Erreur(rsXmlCopieDocument);
  xmlNodePtr copie = xmlDocCopyNode(n, n->doc, AProfond ? 1 : 2);
  if (copie == nullptr) throw std::bad_alloc();
  RemettreComptesAZero(copie);
  TNoeudXml resultat(FDocument, copie);
  FDocument->Detacher(copie);
  return resultat;
}

bool TNoeudXml::LireAttribut(ChaineVue ANom, Chaine& AValeur) const {
  AValeur.clear();
  if (!FNoeud || Nd(FNoeud)->type != XML_ELEMENT_NODE) return false;
  xmlAttrPtr attribut = ChercherAttribut(Nd(FNoeud), VersUtf8(ANom));
  if (attribut == nullptr) return false;
  std::string reserve;
  AValeur = DepuisUtf8(ValeurAttributEnPlace(attribut, reserve));
  return true;
}

bool TNoeudXml::LireAttributEspaceNoms(ChaineVue AEspaceNoms, ChaineVue ANomLocal, Chaine& AValeur) const {
  AValeur.clear();
  if (!FNoeud || Nd(FNoeud)->type != XML_ELEMENT_NODE) return false;
  const std::string espace = VersUtf8(AEspaceNoms);
  const std::string nom = VersUtf8(ANomLocal);
  for (xmlAttrPtr a = Nd(FNoeud)->properties; a != nullptr; a = a->next) {
    const char* espaceAttribut = a->ns != nullptr && a->ns->href != nullptr
                                     ? reinterpret_cast<const char*>(a->ns->href)
                                     : "";
    if (a->name != nullptr && nom == reinterpret_cast<const char*>(a->name) && espace == espaceAttribut) {
      std::string reserve;
      AValeur = DepuisUtf8(ValeurAttributEnPlace(a, reserve));
      return true;
    }
  }
  return false;
}

Chaine TNoeudXml::NomLocal() const {
  if (!FNoeud) return Chaine();
  xmlNodePtr n = Nd(FNoeud);
  if (n->type != XML_ELEMENT_NODE && n->type != XML_ATTRIBUTE_NODE) return NomNoeud();
  return n->name != nullptr ? DepuisUtf8(reinterpret_cast<const char*>(n->name)) : Chaine();
}

Chaine TNoeudXml::EspaceNoms() const {
  if (!FNoeud) return Chaine();
  xmlNodePtr n = Nd(FNoeud);
  if ((n->type != XML_ELEMENT_NODE && n->type != XML_ATTRIBUTE_NODE) || n->ns == nullptr || n->ns->href == nullptr)
    return Chaine();
  return DepuisUtf8(reinterpret_cast<const char*>(n->ns->href));
}

Chaine TNoeudXml::EspaceNomsDuPrefixe(ChaineVue APrefixe) const {
  if (!FNoeud || Nd(FNoeud)->type != XML_ELEMENT_NODE) return Chaine();
  const std::string prefixe = VersUtf8(APrefixe);
  xmlNsPtr ns = xmlSearchNs(Nd(FNoeud)->doc, Nd(FNoeud), prefixe.empty() ? nullptr : X(prefixe));
  if (ns == nullptr || ns->href == nullptr) return Chaine();
  return DepuisUtf8(reinterpret_cast<const char*>(ns->href));
}

void TNoeudXml::EcrireAttribut(ChaineVue ANom, ChaineVue AValeur) const {
  Exiger();
  xmlNodePtr n = Nd(FNoeud);
  if (n->type != XML_ELEMENT_NODE) Erreur(rsXmlAttributsElementSeul, {ANom});
  const std::string nom = NomVerifie(ANom);
  VerifierCaracteres(AValeur);
  const std::string valeur = VersUtf8(AValeur);
  if (xmlAttrPtr attribut = ChercherAttribut(n, nom)) {
    RemplacerValeurAttribut(reinterpret_cast<xmlNodePtr>(attribut), valeur);
  } else {
    xmlNewProp(n, X(nom), X(valeur));
  }
}

void TNoeudXml::SupprimerAttribut(ChaineVue ANom) const {
  Exiger();
  xmlNodePtr n = Nd(FNoeud);
  if (n->type != XML_ELEMENT_NODE) Erreur(rsXmlAttributsElementSeul, {ANom});
  if (xmlAttrPtr attribut = ChercherAttribut(n, VersUtf8(ANom))) {
    xmlUnlinkNode(reinterpret_cast<xmlNodePtr>(attribut));
    FDocument->Detacher(reinterpret_cast<xmlNodePtr>(attribut));
  }
}

namespace {
// XPath reports its errors in the context; nothing is to be printed.
template <class E>
void IgnorerErreurXPath(void*, E) {}
}  // namespace

std::vector<TNoeudXml> TNoeudXml::SelectionnerNoeuds(ChaineVue AChemin) const {
  std::vector<TNoeudXml> noeuds;
  if (!FNoeud) return noeuds;
  InitialiserLibxml();
  xmlNodePtr n = Nd(FNoeud);
  xmlDocPtr doc = n->type == XML_DOCUMENT_NODE ? reinterpret_cast<xmlDocPtr>(n) : n->doc;
  xmlXPathContextPtr contexte = xmlXPathNewContext(doc);
  if (contexte == nullptr) throw std::bad_alloc();
  contexte->node = n;
  contexte->error = &IgnorerErreurXPath;
  for (const auto& [prefixe, uri] : FDocument->FEspacesSelection)
    if (xmlXPathRegisterNs(contexte, X(prefixe), X(uri)) != 0) {
      xmlXPathFreeContext(contexte);
      throw std::bad_alloc();
    }
  const std::string chemin = VersUtf8(AChemin);
  xmlXPathObjectPtr resultat = xmlXPathEvalExpression(X(chemin), contexte);
  if (resultat == nullptr) {
    const int position = contexte->lastError.int1;
    xmlXPathFreeContext(contexte);
    Erreur(rsXmlXPathIncorrecte, {AChemin, position});
  }
  xmlXPathFreeContext(contexte);
  if (resultat->type != XPATH_NODESET) {
    xmlXPathFreeObject(resultat);
    Erreur(rsXmlXPathSansNoeuds, {AChemin});
  }
  if (resultat->nodesetval != nullptr)
    for (int i = 0; i < resultat->nodesetval->nodeNr; ++i) {
      xmlNodePtr trouve = resultat->nodesetval->nodeTab[i];
      // Namespace nodes are copies owned by the result: never handed out.
      if (trouve->type != XML_NAMESPACE_DECL) noeuds.push_back(TNoeudXml(FDocument, trouve));
    }
  xmlXPathFreeObject(resultat);
  return noeuds;
}

TNoeudXml TNoeudXml::SelectionnerNoeud(ChaineVue AChemin) const {
  std::vector<TNoeudXml> noeuds = SelectionnerNoeuds(AChemin);
  return noeuds.empty() ? TNoeudXml() : noeuds.front();
}

// ---------------------------------------------------------------------------
// TDocumentXml

void TDocumentXml::DefinirEspacesSelection(const std::vector<std::pair<Chaine, Chaine>>& AEspaces) const {
  Exiger();
  std::vector<std::pair<std::string, std::string>> espaces;
  for (const auto& [prefixe, uri] : AEspaces) {
    if (prefixe.empty() || xmlValidateNCName(X(VersUtf8(prefixe)), 0) != 0) Erreur(rsXmlNomIncorrect, {prefixe});
    espaces.emplace_back(VersUtf8(prefixe), VersUtf8(uri));
  }
  FDocument->FEspacesSelection = std::move(espaces);
}

TDocumentXml TDocumentXml::Creer() {
  InitialiserLibxml();
  auto donnees = std::make_shared<TDonneesDocumentXml>();
  donnees->FDoc = xmlNewDoc(X("1.0"));
  if (donnees->FDoc == nullptr) throw std::bad_alloc();
  return TDocumentXml(std::move(donnees));
}

void TDocumentXml::Exiger() const {
  if (!FDocument) Erreur(rsXmlDocumentAbsent);
}

namespace {
// A replaced document is kept while one of its nodes is referred to.
bool DocumentReference(const TDonneesDocumentXml& ADocument, xmlDocPtr ADoc) {
  if (Compte(reinterpret_cast<xmlNodePtr>(ADoc)) != 0) return true;
  for (xmlNodePtr n = ADoc->children; n != nullptr; n = n->next)
    if (SousArbreReference(n)) return true;
  for (xmlNodePtr n : ADocument.FDetaches)
    if (n->doc == ADoc) return true;
  return false;
}

void Remplacer(TDonneesDocumentXml& ADocument, xmlDocPtr ADoc, const TDeclarationLue& ADeclaration) {
  ADocument.Nettoyer();
  if (DocumentReference(ADocument, ADocument.FDoc))
    ADocument.FRemplaces.push_back(ADocument.FDoc);
  else
    xmlFreeDoc(ADocument.FDoc);
  ADocument.FDoc = ADoc;
  ADocument.FDeclaration = ADeclaration.Presente;
  ADocument.FVersion = ADeclaration.Version;
  ADocument.FAvecEncodage = ADeclaration.AvecEncodage;
  ADocument.FAutonome = ADeclaration.Autonome;
}
}  // namespace

void TDocumentXml::ChargerXml(ChaineVue AXml, bool APreserverBlancs) const {
  Exiger();
  const std::string octets = VersUtf8(AXml);
  xmlDocPtr doc = AnalyserXml(octets, true, APreserverBlancs);
  Remplacer(*FDocument, doc, LireDeclaration(octets));
}

void TDocumentXml::ChargerOctets(std::string_view AOctets, bool APreserverBlancs) const {
  Exiger();
  xmlDocPtr doc = AnalyserXml(AOctets, false, APreserverBlancs);
  Remplacer(*FDocument, doc, LireDeclaration(AOctets));
}

void TDocumentXml::ChargerFichier(const Chaine& ANomFichier, bool APreserverBlancs) const {
  Exiger();
  TFileStream fichier(ANomFichier, TFileStream::fmOpenRead);
  const int64_t taille = fichier.GetSize();
  if (taille > static_cast<int64_t>(kTailleMaxDocumentXml))
    throw EDOMParseError(
        Format(LoadResString(rsXmlDocumentTropVolumineux), {static_cast<int64_t>(kTailleMaxDocumentXml)}));
  std::string octets(static_cast<size_t>(taille), '\0');
  if (taille > 0) fichier.ReadBuffer(octets.data(), static_cast<int32_t>(taille));
  ChargerOctets(octets, APreserverBlancs);
}

std::string TDocumentXml::EnUtf8() const {
  if (!FDocument) return std::string();
  return EcrireDocument(*FDocument, FDocument->FDoc);
}

Chaine TDocumentXml::Xml() const { return DepuisUtf8(EnUtf8()); }

void TDocumentXml::SauverFichier(const Chaine& ANomFichier) const {
  Exiger();
  const std::string octets = EnUtf8();
  TFileStream fichier(ANomFichier, TFileStream::fmCreate);
  fichier.WriteBuffer(octets.data(), static_cast<int32_t>(octets.size()));
}

Chaine TDocumentXml::Version() const {
  return FDocument && FDocument->FDeclaration ? DepuisUtf8(FDocument->FVersion) : Chaine();
}

Chaine TDocumentXml::Encodage() const {
  return FDocument && FDocument->FDeclaration && FDocument->FAvecEncodage ? Chaine(u"UTF-8") : Chaine();
}

void TDocumentXml::DefinirDeclaration(ChaineVue AVersion, ChaineVue AEncodage) const {
  Exiger();
  FDocument->FDeclaration = !AVersion.empty();
  FDocument->FVersion = VersUtf8(AVersion);
  FDocument->FAvecEncodage = !AEncodage.empty();
  FDocument->FAutonome = -1;
}

TNoeudXml TDocumentXml::Noeud() const {
  if (!FDocument) return TNoeudXml();
  return TNoeudXml(FDocument, FDocument->FDoc);
}

TNoeudXml TDocumentXml::ElementDocument() const {
  if (!FDocument) return TNoeudXml();
  return TNoeudXml(FDocument, ElementRacine(FDocument->FDoc));
}

void TDocumentXml::SetElementDocument(const TNoeudXml& AElement) const {
  Exiger();
  TNoeudXml document = Noeud();
  TNoeudXml ancienne = ElementDocument();
  if (AElement.TypeNoeud() != ELEMENT_NODE) Erreur(rsXmlHierarchieIncorrecte, {AElement.NomNoeud(), u"#document"});
  if (ancienne == AElement) return;
  if (ancienne) {
    // Taken out first, so that the document never holds two elements.
    TNoeudXml suivant = ancienne.Suivant();
    document.RetirerEnfant(ancienne);
    document.InsererAvant(AElement, suivant);
  } else {
    document.AjouterEnfant(AElement);
  }
}

TNoeudXml TDocumentXml::CreerElement(ChaineVue ANom) const {
  Exiger();
  const std::string nom = NomVerifie(ANom);
  xmlNodePtr n = xmlNewDocNode(FDocument->FDoc, nullptr, X(nom), nullptr);
  TNoeudXml resultat(FDocument, n);
  FDocument->Detacher(n);
  return resultat;
}

TNoeudXml TDocumentXml::CreerTexte(ChaineVue ATexte) const {
  Exiger();
  VerifierCaracteres(ATexte);
  xmlNodePtr n = xmlNewDocText(FDocument->FDoc, X(VersUtf8(ATexte)));
  TNoeudXml resultat(FDocument, n);
  FDocument->Detacher(n);
  return resultat;
}

TNoeudXml TDocumentXml::CreerCDATA(ChaineVue ATexte) const {
  Exiger();
  VerifierCaracteres(ATexte);
  const std::string texte = VersUtf8(ATexte);
  xmlNodePtr n = xmlNewCDataBlock(FDocument->FDoc, X(texte), static_cast<int>(texte.size()));
  TNoeudXml resultat(FDocument, n);
  FDocument->Detacher(n);
  return resultat;
}

TNoeudXml TDocumentXml::CreerCommentaire(ChaineVue ATexte) const {
  Exiger();
  VerifierCommentaire(ATexte);
  xmlNodePtr n = xmlNewDocComment(FDocument->FDoc, X(VersUtf8(ATexte)));
  TNoeudXml resultat(FDocument, n);
  FDocument->Detacher(n);
  return resultat;
}

TNoeudXml TDocumentXml::ImporterNoeud(const TNoeudXml& ANoeud, bool AProfond) const {
  Exiger();
  ANoeud.Exiger();
  xmlNodePtr source = Nd(ANoeud.FNoeud);
  if (source->type == XML_DOCUMENT_NODE) Erreur(rsXmlCopieDocument);
  xmlNodePtr copie = xmlDocCopyNode(source, FDocument->FDoc, AProfond ? 1 : 2);
  if (copie == nullptr) throw std::bad_alloc();
  RemettreComptesAZero(copie);
  TNoeudXml resultat(FDocument, copie);
  FDocument->Detacher(copie);
  return resultat;
}
