#pragma once
// The program's XML document model, over libxml2: documents and nodes are small
// handles (copying one copies the reference; a node handle keeps its document
// alive), with the DOM operations the program uses, XPath selection and the
// text form. A document and its nodes are used by one thread at a time.
//
// Reading XML that comes from outside is safe: no network access, no external
// entity, no DTD (a document with a DOCTYPE is refused, so no entity beyond the
// five predefined ones exists), at most 256 nested elements and 64 MiB of
// text. A document that does not parse raises EDOMParseError with the line,
// the column and the reason. Line breaks read as LF, as XML requires.
//
// Blanks: a load that preserves blanks keeps every text node, so that a
// hand-laid-out file is written back byte for byte; otherwise text nodes made
// only of blanks are dropped (except under xml:space="preserve").
//
// The text form is UTF-8 without byte-order mark: the declaration (when the
// document has one; its encoding always reads "UTF-8"), then each top-level
// node, each followed by CR LF. Every line break inside text, comments and
// character data is written CR LF; attribute values keep theirs as character
// references. Empty elements are written "<a/>".
//
// A node taken out of the tree stays usable and belongs to its document; it
// is freed once it is out of the tree and no handle refers to it any more, or
// with its document.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Texte.h"

MK_EXCEPTION(EXMLDocError, Exception);
MK_EXCEPTION(EDOMParseError, EXMLDocError);

// Node types, numbered as in the DOM.
enum TTypeNoeudXml : int32_t {
  ELEMENT_NODE = 1,
  ATTRIBUTE_NODE = 2,
  TEXT_NODE = 3,
  CDATA_SECTION_NODE = 4,
  PROCESSING_INSTRUCTION_NODE = 7,
  COMMENT_NODE = 8,
  DOCUMENT_NODE = 9,
};

// Largest document text accepted by a load, in bytes.
constexpr size_t kTailleMaxDocumentXml = 64u * 1024u * 1024u;

struct TDonneesDocumentXml;
class TDocumentXml;

// A node of a document, or nil. Reading a nil node answers nil or empty;
// changing one raises EXMLDocError. A handle is a reference: a const handle
// still lets its node change, as a pointer to non-const would.
class TNoeudXml {
 public:
  TNoeudXml() = default;
  TNoeudXml(const TNoeudXml& ANoeud);
  TNoeudXml& operator=(const TNoeudXml& ANoeud);
  ~TNoeudXml();

  explicit operator bool() const { return FNoeud != nullptr; }
  // The same node.
  friend bool operator==(const TNoeudXml& A, const TNoeudXml& B) { return A.FNoeud == B.FNoeud; }

  // 0 for nil.
  int32_t TypeNoeud() const;
  // The element's or attribute's qualified name; "#text", "#cdata-section",
  // "#comment", "#document", or the target of a processing instruction.
  Chaine NomNoeud() const;
  // The text of a text, character-data, comment, processing-instruction or
  // attribute node; empty for elements and documents.
  Chaine ValeurNoeud() const;
  void SetValeurNoeud(ChaineVue AValeur) const;
  // All the text below the node, in document order.
  Chaine Texte() const;
  // Replaces the children of an element by one text node (none when empty).
  void SetTexte(ChaineVue ATexte) const;
  // The node's text form (for the document node, the whole document).
  Chaine Xml() const;

  TNoeudXml Parent() const;
  TNoeudXml PremierEnfant() const;
  TNoeudXml DernierEnfant() const;
  TNoeudXml Precedent() const;
  TNoeudXml Suivant() const;
  std::vector<TNoeudXml> Enfants() const;
  int32_t NombreEnfants() const;
  bool AEnfants() const { return static_cast<bool>(PremierEnfant()); }
  TDocumentXml Document() const;

  // Tree changes. A node already in the tree is moved. The node must belong to
  // the same document (ImporterNoeud copies across documents), must not be an
  // ancestor of this node, and the reference must be a child of this node (nil
  // appends). Answer the inserted or removed node.
  TNoeudXml AjouterEnfant(const TNoeudXml& ANoeud) const;
  TNoeudXml InsererAvant(const TNoeudXml& ANoeud, const TNoeudXml& AReference) const;
  TNoeudXml RetirerEnfant(const TNoeudXml& ANoeud) const;
  // A copy outside the tree; an element copied without its children keeps its
  // attributes.
  TNoeudXml Cloner(bool AProfond) const;

  // Attributes: only elements have them.
  bool EstElement() const { return TypeNoeud() == ELEMENT_NODE; }
  // False (and AValeur empty) when absent.
  bool LireAttribut(ChaineVue ANom, Chaine& AValeur) const;
  // The attribute of that namespace (empty: none) and local name, whatever
  // prefix the document gave it; false (and AValeur empty) when absent.
  bool LireAttributEspaceNoms(ChaineVue AEspaceNoms, ChaineVue ANomLocal, Chaine& AValeur) const;

  // Namespaces, for readers of documents whose prefixes are the writer's
  // choice: the element's or attribute's name without its prefix, its
  // namespace (empty when it has none), and the namespace a prefix stands
  // for at this element (an empty prefix: the default namespace; empty
  // when the prefix is not declared).
  Chaine NomLocal() const;
  Chaine EspaceNoms() const;
  Chaine EspaceNomsDuPrefixe(ChaineVue APrefixe) const;
  void EcrireAttribut(ChaineVue ANom, ChaineVue AValeur) const;
  void SupprimerAttribut(ChaineVue ANom) const;

  // XPath evaluated from this node; a malformed expression raises EXMLDocError.
  std::vector<TNoeudXml> SelectionnerNoeuds(ChaineVue AChemin) const;
  // The first match, or nil.
  TNoeudXml SelectionnerNoeud(ChaineVue AChemin) const;

 private:
  friend class TDocumentXml;
  friend struct TDonneesDocumentXml;
  TNoeudXml(std::shared_ptr<TDonneesDocumentXml> ADocument, void* ANoeud);
  void Exiger() const;

  std::shared_ptr<TDonneesDocumentXml> FDocument;
  void* FNoeud = nullptr;  // the libxml2 node
};

// A document, or nil (a default-constructed handle).
class TDocumentXml {
 public:
  TDocumentXml() = default;
  // A new empty document: no declaration, no element.
  static TDocumentXml Creer();

  explicit operator bool() const { return FDocument != nullptr; }
  friend bool operator==(const TDocumentXml& A, const TDocumentXml& B) { return A.FDocument == B.FDocument; }

  // Replace the whole content (EDOMParseError when the text does not parse;
  // the document is then unchanged). A text is read whatever encoding its
  // declaration names; bytes and files by their byte-order mark or declaration.
  void ChargerXml(ChaineVue AXml, bool APreserverBlancs = false) const;
  void ChargerOctets(std::string_view AOctets, bool APreserverBlancs = false) const;
  // EFOpenError when the file cannot be read.
  void ChargerFichier(const Chaine& ANomFichier, bool APreserverBlancs = false) const;

  // The text form (see above), as bytes and as text.
  std::string EnUtf8() const;
  Chaine Xml() const;
  // EFCreateError / EWriteError when the file cannot be written.
  void SauverFichier(const Chaine& ANomFichier) const;

  // The declaration: empty texts when the document has none.
  Chaine Version() const;
  Chaine Encodage() const;
  // Gives the document a declaration (AVersion empty removes it).
  void DefinirDeclaration(ChaineVue AVersion, ChaineVue AEncodage) const;

  // Binds prefixes to namespaces for the XPath selections of this
  // document's nodes (the namespaces the document declares do not count),
  // replacing the previous bindings. A prefix must be an XML name without
  // colon.
  void DefinirEspacesSelection(const std::vector<std::pair<Chaine, Chaine>>& AEspaces) const;

  // The document node (type 9), the parent of the document element.
  TNoeudXml Noeud() const;
  TNoeudXml ElementDocument() const;
  // Makes AElement (an element of this document) the document element,
  // replacing the previous one.
  void SetElementDocument(const TNoeudXml& AElement) const;

  // New nodes outside the tree. Names must be XML names; texts must hold only
  // characters XML allows; a comment may neither contain "--" nor end with
  // "-". Breaking a rule raises EXMLDocError.
  TNoeudXml CreerElement(ChaineVue ANom) const;
  TNoeudXml CreerTexte(ChaineVue ATexte) const;
  TNoeudXml CreerCDATA(ChaineVue ATexte) const;
  TNoeudXml CreerCommentaire(ChaineVue ATexte) const;
  // A copy of a node of any document, outside this document's tree.
  TNoeudXml ImporterNoeud(const TNoeudXml& ANoeud, bool AProfond) const;

 private:
  friend class TNoeudXml;
  explicit TDocumentXml(std::shared_ptr<TDonneesDocumentXml> ADocument) : FDocument(std::move(ADocument)) {}
  void Exiger() const;

  std::shared_ptr<TDonneesDocumentXml> FDocument;
};

// The names by which the program's units know documents and nodes.
using IXMLDocument = TDocumentXml;
using IDOMDocument = TDocumentXml;
using IXMLNode = TNoeudXml;
using IDOMNode = TNoeudXml;
using IDOMElement = TNoeudXml;
