#pragma once
// TXmlDonnees: the class operations with which the web exchange builds and
// reads its XML messages: create a document, its root, child elements with
// text or character data, attributes; find children; turn a document or a
// node into text.
//
// The lookups GetRacine, GetNoeud, GetNoeudTexte, GetAttribut and
// CreerAttribut answer TRUE WHEN THE NODE LOOKED FOR IS MISSING (or, for
// GetAttribut, when reading failed) and false on success: test for false
// before using what they give. Existe, ExisteContenu and ExisteNoeudsEnfants
// answer true when the thing exists. A name ANom left empty stands for the
// node itself (lookups) or for any child (counts and walks).
//
// Main thread only. GetFirst remembers the walked node's child list in one
// program-wide variable until its next call (released at program exit).
#include <cstdint>
#include <functional>

#include "platform/Classe.h"
#include "platform/DocumentXml.h"
#include "platform/TableauDynamique.h"
#include "platform/Variant.h"

// The parameters handed to a visitor of Parcourir.
using TypeXmlParametres = TDynArray<Variant>;
// A visitor: the child, its number among the visited children (from 0), the
// parameters; answering true stops the walk.
using TFaireCeQuIlFaut = std::function<bool(const IXMLNode& ANoeud, int32_t ANumero, TypeXmlParametres& AParametres)>;

class TXmlDonnees : public TObject {
  MK_CLASSE(TXmlDonnees);

 public:
  // A new document: parsed from AChaine when it is not empty, else loaded
  // from ANomFichier when that file exists, else, with AEstDocumentXml, an
  // empty document declaring version "1.0" and encoding "UTF-8". Blanks
  // between elements are dropped. A text or file that does not parse raises
  // EDOMParseError.
  static IXMLDocument Creer(const Chaine& AChaine, const Chaine& ANomFichier, bool AEstDocumentXml);
  // The element ANom, made the document element.
  static IXMLNode CreerRacine(const IXMLDocument& ADonnees, const Chaine& ANom);
  static IXMLNode CreerNoeud(const IXMLNode& APere, const Chaine& ANom);
  // The element ANom, appended to APere, holding one text node ATexte.
  static IXMLNode CreerNoeudTexte(const IXMLNode& APere, const Chaine& ANom, const Chaine& ATexte);
  // The same with a character-data section.
  static IXMLNode CreerNoeudCDATA(const IXMLNode& APere, const Chaine& ANom, const Chaine& ATexte);
  // Sets (Null: removes) the attribute ANomAttribut of APere's child ANom;
  // true, and nothing set, when that child is missing.
  static bool CreerAttribut(const IXMLNode& APere, const Chaine& ANom, const Chaine& ANomAttribut,
                            const Variant& AAttribut);

  static bool GetRacine(const IXMLDocument& ADonnees, IXMLNode& ARacine);
  // The first child of APere named ANom.
  static bool GetNoeud(const IXMLNode& APere, const Chaine& ANom, IXMLNode& ANoeud);
  // The text of ANoeud's child ANom, its line breaks made CR LF; empty when
  // missing.
  static bool GetNoeudTexte(const IXMLNode& ANoeud, const Chaine& ANom, Chaine& ATexte);
  // The attribute's value (empty when absent); true when the child is missing
  // or when reading failed.
  static bool GetAttribut(const IXMLNode& APere, const Chaine& ANom, const Chaine& ANomAttribut,
                          Chaine& AAttribut);

  static bool Existe(const IXMLNode& ANoeud, const Chaine& ANom);
  // The child exists and its text is not empty.
  static bool ExisteContenu(const IXMLNode& ANoeud, const Chaine& ANom);
  static bool ExisteNoeudsEnfants(const IXMLNode& ANoeud);
  // The number of ANoeud's children (named ANom when it is given); 0 for nil.
  static int32_t GetNbrCategories(const IXMLNode& ANoeud, const Chaine& ANom);

  // The first child of ANoeud named ANom, nil when none; then the next
  // sibling so named, nil at the end.
  static void GetFirst(IXMLNode& ANoeudCourant, const IXMLNode& ANoeud, const Chaine& ANom);
  static void GetNext(IXMLNode& ANoeudCourant, const IXMLNode& ANoeud, const Chaine& ANom);
  // Visits ANoeud's children (named ANom when given) in order until the
  // visitor answers true; answers the last answer (false for a nil node or no
  // child). The next sibling is taken before each call, so a visitor may
  // remove the node it receives.
  static bool Parcourir(const IXMLNode& ANoeud, const Chaine& ANom, TypeXmlParametres& AParametres,
                        const TFaireCeQuIlFaut& AFaireCeQuIlFaut);
  static void CreerParametres(TypeXmlParametres& AParametres, int32_t ANombres);
  // Removes ANoeud's child ANom, or ANoeud itself when ANom is empty.
  static void DetruireNoeud(const IXMLNode& ANoeud, const Chaine& ANom);

  // The document's text, declaration included.
  static Chaine Str(const IXMLDocument& ADonnees);
  // The XML of the root's child ANomNoeud on one line; empty when missing.
  static Chaine NoeudToStr(const IXMLDocument& ADonnees, const Chaine& ANomNoeud);
  // Load the document; a failure leaves it as it was, silently.
  static void LireFichier(const IXMLDocument& ADonnees, const Chaine& ANomFichier);
  static void LireChaine(const IXMLDocument& ADonnees, const Chaine& AChaine);
  // Saves a document that has a root as AChemin + the root's name + ".xml",
  // creating the folder AChemin; a failure is silent.
  static void Sauver(const IXMLDocument& ADonnees, const Chaine& AChemin);

  // Releases the remembered child list (the exit finaliser).
  static void Finaliser();
};
